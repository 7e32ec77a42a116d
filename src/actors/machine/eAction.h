#pragma once

#include "platform/core/Enum.h"

namespace ql {

/// The ids under which actors register their states.
QL_ENUM(eAction, None, Idle, Run, Walk, Attck, Attck2, ArrowAttck, StabAttck, JumpAttack, Damage, Die, ActiveOff, Idle2,
        Attck3, Spawn, AttackStart, AttackEnd, Roar, AttackAfterJump, Attck4, ShootSlow, DragonSleep, AfterRoar,
        FlyStart, FlyUp, FlyAttack, ComeBackFly, Defence, FlyStart2, FlyUp2);

constexpr eAction OrIdle(eAction state) {
    return state == eAction::None ? eAction::Idle : state;
}

}  // namespace ql
