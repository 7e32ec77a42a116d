#pragma once

#include "actors/states/attacks/LeapState.h"

namespace ql {

/// Leaps at the heroine again and again, with a ring of shots at each landing.
class AttackAfterJumpAction : public LeapState {
public:
    struct Options {
        float fStartMove = 0;
        float fEndMove = 0;
        eAction eNext = eAction::None;
        /// Whether there is a ring.
        bool bAttack = false;
        /// How far short of her it aims; from nearer than that it leaps back.
        float fJumpLen = 0;
        /// Further leaps, and the shots in a ring.
        int iCount = 0;
        int iCrateCount = 0;
        float fEffectScale = 1;
    };

    AttackAfterJumpAction(const StateSetup& setup, Options options) : LeapState(setup), options_(options) {}

    void OnEnter(eAction, int) override;
    void OnEndAnim(eAction, int) override;
    void OnFixedUpdate(eAction state) override;

private:
    void Leap();

    const Options options_;
    bool bOne = false;
    int iCount = 0;
};

}  // namespace ql
