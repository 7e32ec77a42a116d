/*
 * Sets up a flyer that enters by Spawn, moves in Walk, and fires from Idle by way of Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Flutters about, and fires a beam across the room.
class OneEyedBatAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Equal bounds pin the wait at 1. Collision and guide line are switched off for this state
        // only.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 1, .fMax = 1, .eNextAction = Walk, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.7f, .fMax = 1, .eNextAction = Attck});
        Add<BowAttackAction>(Attck, "Attack", {.iAttackTic = 30});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        // With no options given, the action's own defaults decide what follows.
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
    }
};

const Behaviour<OneEyedBatAction> kOneEyedBat(eMonster::OneEyedBat, eAction::Spawn);

}  // namespace

}  // namespace ql
