#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Charges until it meets a wall, then turns to the heroine, or bounces off when she is out of sight.
class ReflectionMoveAction : public MonsterState {
public:
    struct Options {
        float fRatio = 1;
        /// Follows at the wall after `iCount` bounces; with `None` it never stops.
        eAction eNext = eAction::None;
        int iCount = 0;
    };

    ReflectionMoveAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {}

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    const Options options_;
    Vec3 m_vDirection;
    int m_iCount = 0;
};

}  // namespace ql
