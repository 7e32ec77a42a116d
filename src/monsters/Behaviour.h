/*
 * Lets a monster's source file register its behaviour by defining one constant. The constructor
 * hands MonsterAction a factory and a first state, and the object itself keeps nothing.
 */
#pragma once

#include "actors/monster/MonsterActor.h"
#include "actors/states/BowAttackAction.h"
#include "actors/states/DamageAction.h"
#include "actors/states/DefenceAction.h"
#include "actors/states/DieAction.h"
#include "actors/states/HealerAction.h"
#include "actors/states/SummonsAction.h"
#include "actors/states/attacks/AttackAfterJumpAction.h"
#include "actors/states/attacks/AttackJumpAction.h"
#include "actors/states/attacks/CollsionMoveAttackAction.h"
#include "actors/states/attacks/JumpAttackAction.h"
#include "actors/states/attacks/PcTargetJumpAttackAction.h"
#include "actors/states/attacks/StabAttckAction.h"
#include "actors/states/attacks/StopMobAttackAction.h"
#include "actors/states/moving/IdleToRunOrAttckAction.h"
#include "actors/states/moving/IdleToWalkOrAttackAction.h"
#include "actors/states/moving/NowPositonToCircleMoveAction.h"
#include "actors/states/moving/PcTargetRunAction.h"
#include "actors/states/moving/ReflectionMoveAction.h"

namespace ql {

/// Gives a kind its behaviour and first state, when defined at namespace scope:
/// `const Behaviour<LichAction> kLich(eMonster::Lich);` Further arguments go to the behaviour's constructor.
template <class Kind>
struct Behaviour {
    // To pass further arguments, the first state has to be written out too, as it comes before
    // them.
    template <class... Arguments>
    explicit Behaviour(eMonster kind, eAction firstState = eAction::Idle, Arguments... arguments) {
        // The factory holds copies of the arguments and builds a new behaviour at each call, so
        // monsters of a kind don't share one. At namespace scope this runs during static
        // initialisation, in no fixed order between source files.
        MonsterAction::Register(kind, {[=] { return std::make_unique<Kind>(arguments...); }, firstState});
    }
};

}  // namespace ql
