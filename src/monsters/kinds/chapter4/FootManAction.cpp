/*
 * Sets up a chaser whose Run leads into a chain of two blows.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Runs at the heroine, and strikes twice.
class FootManAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Run});
        // Naming Attck2 is what joins the blows; without it the second would have no way in from
        // here.
        Add<StabAttckAction>(
            Attck, "Attack01",
            {.fAniSpeed = 1.3f, .fStartMove = 0.25f, .fEndMove = 0.44f, .fAttackSpeed = 2, .eNextAction = Attck2});
        // Names no next state, so the chain ends here by the action's default and does not swing
        // back to Attck.
        Add<StabAttckAction>(Attck2, "Attack02",
                             {.fAniSpeed = 1.3f, .fStartMove = 0.24f, .fEndMove = 0.46f, .fAttackSpeed = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f, .fAniSpeed = 1.5f});
    }
};

const Behaviour<FootManAction> kFootMan(eMonster::FootMan);

}  // namespace

}  // namespace ql
