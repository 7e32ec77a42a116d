/*
 * Builds the state table of a stationary gunner and ties it to its monster kind; both waiting
 * states lead to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Never moves, and lobs four grenades in a row at a heroine in range.
class StopMultiShotSiegeEngineAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 2, .fMax = 4.5f, .eNextAction = Attck, .fMaxCheckLen = 18});
        // Walk repeats Idle, down to the "Idle" clip, so a state that hands on to Walk gets
        // another wait and no step. Keep the two entries alike.
        Add<IdleToWalkOrAttackAction>(Walk, "Idle",
                                      {.fMin = 2, .fMax = 4.5f, .eNextAction = Attck, .fMaxCheckLen = 18});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage");
        Add<BowAttackAction>(Attck, "Attack2", {.iAttackTic = 20, .arrCrateTiming = {20, 20, 20, 20}});
    }
};

const Behaviour<StopMultiShotSiegeEngineAction> kStopSiegeEngineMultiShot(eMonster::StopSiegeEngineMultiShot);

}  // namespace

}  // namespace ql
