/*
 * Sets up a mounted chaser whose Run leads to a charge, and the charge to a second blow.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Gallops at the heroine, charges the last stretch, and strikes once more.
class HoresManAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Run});
        // At speed 4, twice that of Attck2, and over a window of 0.215, this blow covers most of
        // the ground.
        Add<StabAttckAction>(Attck, "Attack01",
                             {.fStartMove = 0.24f, .fEndMove = 0.455f, .fAttackSpeed = 4, .eNextAction = Attck2});
        Add<StabAttckAction>(Attck2, "Attack02",
                             {.fAniSpeed = 1.3f, .fStartMove = 0.24f, .fEndMove = 0.46f, .fAttackSpeed = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        // The check length of 3.2 starts the charge from well away, which leaves it room to run.
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 3.2f, .fAniSpeed = 1.5f});
    }
};

const Behaviour<HoresManAction> kHoresMan(eMonster::HoresMan);

}  // namespace

}  // namespace ql
