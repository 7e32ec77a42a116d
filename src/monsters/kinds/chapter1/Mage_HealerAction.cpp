/*
 * Builds the state table of a healer, in which Attck holds the healing and Idle leads to it after
 * a rest of 0.4 to 1.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Wanders, and heals the weakest monster of the room.
class Mage_HealerAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.4f, .fMax = 1, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // Takes no settings, so HealerAction's own defaults decide what follows the healing.
        Add<HealerAction>(Attck, "Attack");
    }
};

const Behaviour<Mage_HealerAction> kMageHealer(eMonster::Mage_Healer);

}  // namespace

}  // namespace ql
