#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Marks where the heroine stands, and bursts water there when its clip ends.
class Chapter3SkeletonMageBookBossAttackAction : public MonsterState {
public:
    using MonsterState::MonsterState;

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;

private:
    Vec3 pcpos;
};

}  // namespace ql
