/*
 * Lists the boss's states and their timings; Idle is the hub that picks between a walk and the two
 * attacks.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Sprays ice, or lets loose four bombs that bounce off the walls.
class BossSkeletonMageAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Walk fills one of the seven slots and each attack three, so the repeats tilt the list
        // towards attacking.
        Add<IdleToRunOrAttckAction>(
            Idle, "Idle", {.arrAction = {Walk, Attck2, Attck, Attck2, Attck, Attck2, Attck}, .fMin = 1, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The first wait is 24 and the other twenty-four are 1, so the last of the 25 shots comes
        // at 24 + 24 = 48.
        Add<BowAttackAction>(Attck, "Attack",
                             {.fScale = 0.4f,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 24, .gap = 1, .shots = 25})});
        Add<BowAttackAction>(Attck2, "Attack2", {.fScale = 0.5f, .iAttackTic = 35, .iCount = 1});
    }
};

const Behaviour<BossSkeletonMageAction> kBossSkeletonMage(eMonster::BossSkeletonMage);

}  // namespace

}  // namespace ql
