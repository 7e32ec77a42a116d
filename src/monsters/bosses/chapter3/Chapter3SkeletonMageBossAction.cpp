/*
 * Sets up a boss that idles between walking, two ranged attacks and laying slowing fields. The
 * fields come from a state class of their own, while both attacks are BowAttackAction with
 * different settings.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"
#include "monsters/states/ShootSlowOBJOnMapAction.h"

namespace ql {
namespace {

/// Sprays ice and bouncing bombs across a floor that he strews with slowing fields.
class Chapter3SkeletonMageBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Walk has one of the ten slots, and each attack and ShootSlow have three, so the fields
        // come up as often in the list as either attack.
        Add<IdleToRunOrAttckAction>(
            Idle, "Idle",
            {.arrAction = {Walk, Attck2, Attck, Attck2, Attck, Attck2, Attck, ShootSlow, ShootSlow, ShootSlow},
             .fMin = 1,
             .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // After a first wait of 24 the other twenty-four shots follow 1 apart, which ends the
        // spray at 48.
        Add<BowAttackAction>(Attck, "Attack",
                             {.fScale = 0.4f,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 24, .gap = 1, .shots = 25})});
        Add<BowAttackAction>(Attck2, "Attack2", {.fScale = 0.5f, .iAttackTic = 35, .iCount = 1});
        Add<ShootSlowOBJOnMapAction>(ShootSlow, "Roar");
    }
};

const Behaviour<Chapter3SkeletonMageBossAction> kChapter3SkeletonMageBoss(eMonster::Chapter3SkeletonMageBoss);

}  // namespace

}  // namespace ql
