/*
 * Builds the state table of an archer boss. Spawn lasts a fixed 3 and leads to Walk, while Idle
 * rests between 1 and 3 and then picks one of two bow attacks.
 */
#include "monsters/Behaviour.h"
#include "monsters/ShotSeries.h"

namespace ql {
namespace {

/// Shoots arrows that bounce five times, or sweeps the room with a stream of them.
class SkeletonProArcherBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3, .fMax = 3, .eNextAction = Walk, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle",
                                      {.fMin = 1, .fMax = 3, .eNextAction = Attck, .arrAction = {Attck, Attck2}});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack2", {.fScale = 1, .iAttackTic = 35, .iCount = 2});
        // Scale, attack tic and count match Attck; the clip and the shot series make the
        // difference. Twenty shots have 19 gaps between them, so the last comes at 5 + 19 * 3 =
        // 62.
        Add<BowAttackAction>(Attck2, "Attack3",
                             {.fScale = 1,
                              .iAttackTic = 35,
                              .iCount = 2,
                              .arrCrateTiming = ShotSeries({.first = 5, .gap = 3, .shots = 20})});
    }
};

const Behaviour<SkeletonProArcherBossAction> kSkeletonProArcherBoss(eMonster::SkeletonProArcherBoss, eAction::Spawn);

}  // namespace

}  // namespace ql
