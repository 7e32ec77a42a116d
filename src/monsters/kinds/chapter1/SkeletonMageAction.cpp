/*
 * Builds the state table of a mage that rests for 0.5 to 1 and then casts a volley.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Casts slowly, then sweeps four ice missiles across the room.
class SkeletonMageAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.5f, .fMax = 1, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // Each entry is the wait since the shot before, so the missiles leave at 27, 29, 31 and
        // 33.
        Add<BowAttackAction>(Attck, "Attack", {.fScale = 0.4f, .iAttackTic = 20, .arrCrateTiming = {27, 2, 2, 2}});
    }
};

const Behaviour<SkeletonMageAction> kSkeletonMage(eMonster::SkeletonMage);

}  // namespace

}  // namespace ql
