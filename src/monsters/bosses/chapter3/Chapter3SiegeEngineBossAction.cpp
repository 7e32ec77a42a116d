/*
 * Lists the states of a boss that idles between rolling and two ranged attacks. Neither attack is
 * given a callback here, so the shots are left to BowAttackAction.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Rolls about between a volley of shells and a spray of black holes.
class Chapter3SiegeEngineBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // One slot of seven goes to Walk and three to each attack.
        Add<IdleToRunOrAttckAction>(
            Idle, "Idle", {.arrAction = {Walk, Attck2, Attck, Attck2, Attck, Attck2, Attck}, .fMin = 1, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 1.25f, .iAttackTic = 30, .iCount = 1});
        // Thirty-one waits of 2 put the last shot at 62, so the spray is long but evenly spaced.
        Add<BowAttackAction>(Attck2, "Attack2",
                             {.fScale = 1.25f,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 2, .gap = 2, .shots = 31})});
    }
};

const Behaviour<Chapter3SiegeEngineBossAction> kChapter3SiegeBoss(eMonster::Chapter3SiegeBoss);

}  // namespace

}  // namespace ql
