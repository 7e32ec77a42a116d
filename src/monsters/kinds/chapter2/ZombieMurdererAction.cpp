/*
 * Sets up a thrower that attacks out of Idle and wanders in Walk.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and throws knives that bounce.
class ZombieMurdererAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        // Names no next state, so the default of DamageAction decides where a hit leads.
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack3", {.iAttackTic = 20});
        // Leads to Idle and not to Walk, so the first throw comes before any wandering.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn", {.fMin = 4, .fMax = 4, .eNextAction = Idle, .bCollsion = false});
    }
};

const Behaviour<ZombieMurdererAction> kZombieMurderer(eMonster::ZombieMurderer, eAction::Spawn);

}  // namespace

}  // namespace ql
