/*
 * Sets up a chaser whose Run leads into two blows in a row.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, chases the heroine, and clubs her twice.
class SkeletonGruntAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Goes straight to Run, so the chase begins without the pause of Idle.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3.2f, .fMax = 3.2f, .eNextAction = Run, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Run});
        Add<StabAttckAction>(
            Attck, "Attack2",
            {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3, .eNextAction = Attck2});
        // Same clip and numbers as Attck, yet a state of its own: it names no successor, which
        // ends the chain after two blows. Were Attck to name itself instead, it would go on
        // striking. Tune both entries together.
        Add<StabAttckAction>(Attck2, "Attack2",
                             {.fAniSpeed = 1.3f, .fStartMove = 0.2f, .fEndMove = 0.34f, .fAttackSpeed = 3});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.8f});
    }
};

const Behaviour<SkeletonGruntAction> kSkeletonGrunt(eMonster::SkeletonGrunt, eAction::Spawn);

}  // namespace

}  // namespace ql
