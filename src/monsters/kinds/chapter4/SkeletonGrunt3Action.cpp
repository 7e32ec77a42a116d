/*
 * Sets up a leaper that goes round from Idle to Walk to Attck and back to Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and leaps to send a shock wave ahead of it.
class SkeletonGrunt3Action : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Leads to Idle, so a pause and a walk both come before the first leap.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3.2f, .fMax = 3.2f, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Walk});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Attck});
        // Two windows in order: it moves from 0.073 to 0.31 and strikes from 0.34 to 0.7. The gap
        // of 0.03 keeps the blow from starting before the leap is over; hold to that order when
        // retuning.
        Add<AttackJumpAction>(Attck, "Attack4",
                              {.fStartMove = 0.073f,
                               .fEndMove = 0.31f,
                               .eNext = Idle,
                               .fJumpLen = 3,
                               .fStartAttack = 0.34f,
                               .fEndAttack = 0.7f});
    }
};

const Behaviour<SkeletonGrunt3Action> kSkeletonGrunt3(eMonster::SkeletonGrunt3, eAction::Spawn);

}  // namespace

}  // namespace ql
