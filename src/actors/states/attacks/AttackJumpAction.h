#pragma once

#include "actors/states/attacks/LeapState.h"

namespace ql {

/// Leaps at the heroine, and strikes the ground with a shock wave.
class AttackJumpAction : public LeapState {
public:
    struct Options {
        float fStartMove = 0;
        float fEndMove = 0;
        eAction eNext = eAction::None;
        /// How far short of her it aims.
        float fJumpLen = 0;
        float fStartAttack = 0;
        float fEndAttack = 0;
        float fEffectScale = 1;
    };

    AttackJumpAction(const StateSetup& setup, Options options) : LeapState(setup), options_(options) {}

    void OnEnter(eAction, int) override;
    void OnEndAnim(eAction, int) override { ChangeTo(options_.eNext); }
    void OnFixedUpdate(eAction state) override;

private:
    void SendShockWave() const;

    const Options options_;
    bool bOneAttack = false;
};

}  // namespace ql
