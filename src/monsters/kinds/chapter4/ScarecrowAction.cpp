/*
 * Sets up a stationary caster that waits 5 to 6 in Idle between attacks.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Never moves, and looses a flock of crows in all directions.
class ScarecrowAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 5, .fMax = 6, .eNextAction = Attck});
        Add<StopMobAttackAction>(Attck, "SpellCast",
                                 {.projectilepath = "Monster/Effect/ScarecrowProjectile", .fAttackTimeRatio = 0.53f});
        Add<DieAction>(Die, "Die");
        // Leaves bMove unset, unlike the kinds that walk, and returns to the long wait.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle});
    }
};

// Passes Attck as its action, as this table has no Spawn state.
const Behaviour<ScarecrowAction> kScarecrow(eMonster::Scarecrow, eAction::Attck);

}  // namespace

}  // namespace ql
