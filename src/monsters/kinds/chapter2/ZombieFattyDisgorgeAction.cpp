/*
 * Sets up a ranged attacker that spawns into Walk and shoots out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and lobs balls of poison.
class ZombieFattyDisgorgeAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Fixed at 3.1, and followed by Walk, so it moves about before its first shot.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn1",
                                      {.fMin = 3.1f, .fMax = 3.1f, .eNextAction = Walk, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.7f, .fMax = 1, .eNextAction = Attck});
        Add<BowAttackAction>(Attck, "Attack", {.iAttackTic = 35});
        Add<DieAction>(Die, "Die");
        // Leads to Idle, whose wait of 0.7 to 1 ends in Attck, so a hit brings on a shot.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
    }
};

const Behaviour<ZombieFattyDisgorgeAction> kZombieFattyDisgorge(eMonster::ZombieFattyDisgorge, eAction::Spawn);

}  // namespace

}  // namespace ql
