/*
 * Sets up a roller whose attack has two stages, AttackStart and then Attck, before it returns to
 * Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, then rolls at the heroine and bounces off the walls.
class ZombieFattyAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn1",
                                      {.fMin = 3.1f, .fMax = 3.1f, .eNextAction = Walk, .bCollsion = false});
        // Names AttackStart and not Attck, since going straight to the loop would skip the
        // wind-up.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.2f, .fMax = 1.5f, .eNextAction = AttackStart});
        Add<CollsionMoveAttackAction>(Attck, "AttackLoop", {.eNext = Idle, .iCount = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The wind-up uses the same action class as the loop, but at a speed ratio of 0.8 and with
        // bDirection set, which the loop leaves at its default.
        Add<CollsionMoveAttackAction>(AttackStart, "AttackStart",
                                      {.eNext = Attck, .fMoveSpeedRatio = 0.8f, .bDirection = true});
    }
};

const Behaviour<ZombieFattyAction> kZombieFatty(eMonster::ZombieFatty, eAction::Spawn);

}  // namespace

}  // namespace ql
