#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// A bite or a swipe, which its clip's hit box deals. Either of the two idles may follow.
class Chapter3DragonBossAttackAction : public MonsterState {
public:
    using MonsterState::MonsterState;

    void OnEndAnim(eAction state, int iFrame) override;
};

}  // namespace ql
