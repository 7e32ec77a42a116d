#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Chases the heroine, then slings boulders or whirls his sling. His clips deal the blows.
class OrcSlingerBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Run});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Idle, .arrAction = {Attck, Attck2}, .fCheckLen = 1.5f});
        Add<LocalAction>(Attck, "Attack", {.eNext = Idle});
        Add<LocalAction>(Attck2, "Attack2", {.eNext = Idle});
    }
};

const Behaviour<OrcSlingerBossAction> kOrcSlingerBoss(eMonster::OrcSlingerBoss);

}  // namespace

}  // namespace ql
