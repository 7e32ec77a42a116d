#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Flies about, and beats its wings. The whirlwind that this raises is its template's.
class BattleOwlWhiteAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Walk});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Fly", {.eNextAction = Attck});
        Add<LocalAction>(Attck, "Attack", {.eNext = Idle});
    }
};

const Behaviour<BattleOwlWhiteAction> kOwlBattleWhite(eMonster::OwlBattleWhite);

}  // namespace

}  // namespace ql
