#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Pounces towards the heroine, and hurts her if it lands near.
class PcTargetJumpAttackAction : public MonsterState {
public:
    struct Options {
        eAction eNextAction = eAction::None;
        float fMoveStart = 0;
        float fMoveEnd = 0;
    };

    PcTargetJumpAttackAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    bool m_bOneCheck = false;
    Vec3 m_vDirection;
};

}  // namespace ql
