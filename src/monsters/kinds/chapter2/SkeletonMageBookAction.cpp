/*
 * Sets up a flying caster that goes from Spawn to Walk, then to Idle, and from there to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Flutters about, and sends out tornadoes.
class SkeletonMageBookAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Both bounds are 2.6, so the entrance has no random spread.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn",
                                      {.fMin = 2.6f, .fMax = 2.6f, .eNextAction = Walk, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.2f, .fMax = 1.5f, .eNextAction = Attck});
        Add<BowAttackAction>(Attck, "Attack2", {.iAttackTic = 40});
        Add<DieAction>(Die, "Die");
        // A hit leads to Idle and so on to Attck, which means it is answered with an attack before
        // any more wandering.
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Idle, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = Idle});
    }
};

const Behaviour<SkeletonMageBookAction> kSkeletonMageBook(eMonster::SkeletonMageBook, eAction::Spawn);

}  // namespace

}  // namespace ql
