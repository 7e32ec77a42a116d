/*
 * Builds the state table of a boss that fights from the ground or from the air. Idle chooses, and
 * in an even draw the ground attack gets two chances in three. FlyUp and FlyAttack take no
 * settings, so this table does not decide how they follow each other.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"
#include "monsters/states/OwlBossFlyAction.h"
#include "monsters/states/OwlBossTeleportAction.h"

namespace ql {
namespace {

/// Sprays ice from the ground, or crosses the glade three times, dropping bombs.
class OwlBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToRunOrAttckAction>(Idle, "Idle", {.arrAction = {Attck, Attck, FlyUp}, .fMin = 1, .fMax = 2});
        Add<DieAction>(Die, "Die");
        Add<NowPositonToCircleMoveAction>(Walk, "Idle");
        // The first shot waits 24, then 25 gaps of 1 follow, so the last comes at 49.
        Add<BowAttackAction>(Attck, "Attack_NoEvent",
                             {.fScale = 0.4f,
                              .iAttackTic = 20,
                              .iCount = 1,
                              .arrCrateTiming = ShotSeries({.first = 24, .gap = 1, .shots = 26})});
        Add<OwlBossTeleportAction>(FlyUp, "Victory");
        Add<OwlBossFlyAction>(FlyAttack, "Fly");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
    }
};

const Behaviour<OwlBossAction> kOwlBoss(eMonster::OwlBoss);

}  // namespace

}  // namespace ql
