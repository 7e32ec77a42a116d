/*
 * Builds the state table of a mage that rests in Idle for 1 to 1.5 and then attacks at half scale.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Wanders, and breathes a short flame towards the heroine.
class SkeletonFireMageAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 1.5f, .eNextAction = Attck});
        // Same clip as Idle but no wait, so a state that leads here goes straight on to Attck.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 0, .fMax = 0, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack2", {.fScale = 0.5f, .iAttackTic = 35});
    }
};

const Behaviour<SkeletonFireMageAction> kSkeletonFireMage(eMonster::SkeletonFireMage);

}  // namespace

}  // namespace ql
