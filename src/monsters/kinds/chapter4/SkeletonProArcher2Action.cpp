/*
 * Sets up an archer that spawns into Walk and shoots out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and charges up an arrow that no wall stops.
class SkeletonProArcher2Action : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3, .fMax = 3, .eNextAction = Walk, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3, .eNextAction = Attck});
        // The wait is 0, so this state goes on to Attck at once, where Idle first holds for 1 to
        // 3.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 0, .fMax = 0, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The tic of 85, against 35 for SkeletonProArcherAction, is what makes room for the long
        // charge.
        Add<BowAttackAction>(Attck, "Attack1", {.iAttackTic = 85});
    }
};

const Behaviour<SkeletonProArcher2Action> kSkeletonProArcher2(eMonster::SkeletonProArcher2, eAction::Spawn);

}  // namespace

}  // namespace ql
