/*
 * Chains the boss's states into a fixed round: Idle leads to Run, the charge leads to Idle2, and
 * Idle2 leads to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Charges from wall to wall, rests, then sends one wide slash across the room.
class BossSkeletonAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 3, .eNextAction = Run, .bThrowLine = false});
        // Plays the same clip as Idle but is a state of its own, because the rest after a charge
        // must lead to the slash and not to another charge.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 1.5f, .fMax = 3, .eNextAction = Attck});
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 0.9f, .iAttackTic = 25, .iCount = 1});
        Add<ReflectionMoveAction>(Run, "AttackRun", {.fRatio = 4, .eNext = Idle2, .iCount = 3});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
    }
};

const Behaviour<BossSkeletonAction> kSkeletonBoss(eMonster::Skeleton_Boss);

}  // namespace

}  // namespace ql
