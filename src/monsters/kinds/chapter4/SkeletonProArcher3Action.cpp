/*
 * Sets up an archer that spawns into Walk and attacks out of Idle with a volley.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and sprays nine arrows along its turning bow.
class SkeletonProArcher3Action : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3, .fMax = 3, .eNextAction = Walk, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3, .eNextAction = Attck});
        // An Idle without the pause: both bounds are 0, so Attck follows at once.
        Add<IdleToWalkOrAttackAction>(Idle2, "Idle", {.fMin = 0, .fMax = 0, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // Nine entries make nine arrows, so change the length of the list to change the volley.
        // The even 5s keep the arrows evenly spaced.
        Add<BowAttackAction>(Attck, "Attack3", {.iAttackTic = 5, .arrCrateTiming = {5, 5, 5, 5, 5, 5, 5, 5, 5}});
    }
};

const Behaviour<SkeletonProArcher3Action> kSkeletonProArcher3(eMonster::SkeletonProArcher3, eAction::Spawn);

}  // namespace

}  // namespace ql
