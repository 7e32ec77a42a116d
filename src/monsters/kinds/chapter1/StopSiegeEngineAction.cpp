/*
 * Sets up a stationary gunner whose two waiting states both lead to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Never moves, and lobs one shell at a time.
class StopSiegeEngineAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        // A copy of Idle under the Walk key, so going to Walk only means waiting 1 to 1.5 again
        // before the next shell.
        Add<IdleToWalkOrAttackAction>(Walk, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage");
        Add<BowAttackAction>(Attck, "Attack", {.iAttackTic = 30});
    }
};

const Behaviour<StopSiegeEngineAction> kStopSiegeEngine(eMonster::StopSiegeEngine);

}  // namespace

}  // namespace ql
