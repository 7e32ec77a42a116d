/*
 * Sets up a spitter that spawns into Walk and attacks out of Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and spits pairs of homing poison.
class ZombieSnapperAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // Half speed doubles the length of the clip, so the wait of 2 has to be tuned together
        // with fAniSpeed.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 2, .fMax = 2, .eNextAction = Walk, .fAniSpeed = 0.5f, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 2, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The timing list has one entry for each shot of the pair.
        Add<BowAttackAction>(Attck, "Attack", {.iAttackTic = 20, .arrCrateTiming = {10, 10}});
    }
};

const Behaviour<ZombieSnapperAction> kZombieSnapper(eMonster::ZombieSnapper, eAction::Spawn);

}  // namespace

}  // namespace ql
