/*
 * Sets up an archer that spawns into Walk and shoots single arrows out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and shoots arrows that bounce twice.
class SkeletonProArcherAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Fixed at 3, with collision and guide line off until it has risen.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3, .fMax = 3, .eNextAction = Walk, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3, .eNextAction = Attck});
        // Shares the "Idle" clip but waits 0, so it is a direct way into Attck.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 0, .fMax = 0, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        // Leaves the next state to the default.
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack2", {.iAttackTic = 35});
    }
};

const Behaviour<SkeletonProArcherAction> kSkeletonProArcher(eMonster::SkeletonProArcher, eAction::Spawn);

}  // namespace

}  // namespace ql
