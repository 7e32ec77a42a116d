#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Scuttles after the heroine in bursts, and bites when it is close.
class SpiderAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToRunOrAttckAction>(Idle, "Idle", {.arrAction = {Walk}, .fMin = 0.7f, .fMax = 1.2f});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<PcTargetRunAction>(Walk, "Walk", {.eNextAction = Idle, .fCheckLen = 1.5f});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.7f});
    }
};

const Behaviour<SpiderAction> kSpider(eMonster::Spider);

}  // namespace

}  // namespace ql
