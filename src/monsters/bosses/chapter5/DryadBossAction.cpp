#include "monsters/Behaviour.h"
#include "monsters/states/DryadBossSpellAction.h"

namespace ql {
namespace {

/// Follows the heroine inside a ring of thorns, and sets seed pods on her.
class DryadBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Run, .arrAction = {Run, Run, Attck, Attck2}});
        Add<DieAction>(Die, "Die");
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 5});
        Add<LocalAction>(Attck, "Attack", {.eNext = Idle});
        Add<DryadBossSpellAction>(Attck2, "Spell");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
    }
};

const Behaviour<DryadBossAction> kDryadBoss(eMonster::DryadBoss);

}  // namespace

}  // namespace ql
