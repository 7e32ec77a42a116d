#include "monsters/Behaviour.h"
#include "monsters/states/DruidAttackAction.h"

namespace ql {
namespace {

/// Keeps his place, and now and then rings the heroine with water balls.
class DruidAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 4, .fMax = 5.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<NowPositonToCircleMoveAction>(Walk, "Idle");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<DruidAttackAction>(Attck, "Attack");
    }
};

const Behaviour<DruidAction> kDruid(eMonster::Druid);

}  // namespace

}  // namespace ql
