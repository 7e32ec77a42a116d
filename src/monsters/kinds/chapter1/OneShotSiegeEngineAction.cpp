/*
 * Builds the state table of a siege engine that rests for 1 to 1.5 before each attack.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rolls about, and lobs one shell at a time.
class OneShotSiegeEngineAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // With no timing list and no callback, BowAttackAction's defaults settle the number of
        // shots and how they are fired.
        Add<BowAttackAction>(Attck, "Attack", {.iAttackTic = 30});
    }
};

const Behaviour<OneShotSiegeEngineAction> kSiegeEngineOneShot(eMonster::SiegeEngineOneShot);

}  // namespace

}  // namespace ql
