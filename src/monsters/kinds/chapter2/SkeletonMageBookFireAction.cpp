/*
 * Sets up a flying caster that goes round from Walk to Idle to Attck once it has spawned.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Flutters about, and calls a fire ball down where the heroine stands.
class SkeletonMageBookFireAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn",
                                      {.fMin = 2.6f, .fMax = 2.6f, .eNextAction = Walk, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.2f, .fMax = 1.5f, .eNextAction = Attck});
        // The "Attack1" clip and the 66 here are the only settings that differ from
        // SkeletonMageBookAction, so a change to the shared behaviour has to be made in both.
        Add<BowAttackAction>(Attck, "Attack1", {.iAttackTic = 66});
        Add<DieAction>(Die, "Die");
        // Leads to Idle, so 1.2 to 1.5 passes before the answering attack.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Idle});
    }
};

const Behaviour<SkeletonMageBookFireAction> kSkeletonMageBookFireBall(eMonster::SkeletonMageBookFireBall,
                                                                      eAction::Spawn);

}  // namespace

}  // namespace ql
