/*
 * Builds the state table of a siege engine that rests for 1 to 1.5 and then fires a volley.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rolls about, and lobs four grenades in a row.
class MultiShotSiegeEngineAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // One entry for each grenade. The entries are waits, not clock times, so the shots come at
        // 20, 40, 60 and 80.
        Add<BowAttackAction>(Attck, "Attack2", {.iAttackTic = 20, .arrCrateTiming = {20, 20, 20, 20}});
    }
};

const Behaviour<MultiShotSiegeEngineAction> kSiegeEngineMultiShot(eMonster::SiegeEngineMultiShot);

}  // namespace

}  // namespace ql
