/*
 * Builds the state table of a melee monster: Idle leads to Run, and Run leads to the lunge once
 * within 1.5.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Chases the heroine with hardly a rest, and lunges at her.
class SkeletonWarriorAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The wait may be drawn as 0, and then the chase starts at once.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0, .fMax = 0.5f, .eNextAction = Run});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 2});
        Add<DieAction>(Die, "Die");
        // Goes to Run, so a hit does not earn it a rest in Idle.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f});
    }
};

const Behaviour<SkeletonWarriorAction> kSkeletonWarrior(eMonster::SkeletonWarrior);

}  // namespace

}  // namespace ql
