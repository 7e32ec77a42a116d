/*
 * Sets up a jumper that spawns into Walk and attacks out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, then jumps at the heroine and lands on her.
class ZombieFattyJumpAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The wait of 2.1 belongs with the "Spawn2" clip; check one when changing the other.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn2",
                                      {.fMin = 2.1f, .fMax = 2.1f, .eNextAction = Walk, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.7f, .fMax = 1, .eNextAction = Attck});
        // Movement is confined to the stretch from 0.05 to 0.33. Going back to Idle puts a wait of
        // 0.7 to 1 before the next jump.
        Add<PcTargetJumpAttackAction>(Attck, "AttackEnd",
                                      {.eNextAction = Idle, .fMoveStart = 0.05f, .fMoveEnd = 0.33f});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
    }
};

const Behaviour<ZombieFattyJumpAction> kZombieFattyJump(eMonster::ZombieFattyJump, eAction::Spawn);

}  // namespace

}  // namespace ql
