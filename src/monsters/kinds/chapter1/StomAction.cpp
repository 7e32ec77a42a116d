#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Gets about by lunging at the heroine, however far away she is.
class StomAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToRunOrAttckAction>(Idle, "Idle", {.arrAction = {Walk}, .bNowAttck = true, .fMin = 0.5f, .fMax = 1});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<PcTargetRunAction>(Walk, "Walk", {.eNextAction = Idle, .fCheckLen = 1.5f});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.7f});
    }
};

const Behaviour<StomAction> kStom(eMonster::Stom);

}  // namespace

}  // namespace ql
