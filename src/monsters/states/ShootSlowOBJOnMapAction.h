#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Strews the hall with four slowing fields.
class ShootSlowOBJOnMapAction : public MonsterState {
public:
    using MonsterState::MonsterState;

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
};

}  // namespace ql
