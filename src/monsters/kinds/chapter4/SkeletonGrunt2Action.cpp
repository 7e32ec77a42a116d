/*
 * Sets up a spinner that goes from Idle to Walk, then through AttackStart into Attck, with
 * AttackEnd leading back to Idle.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and spins, flinging shots every way.
class SkeletonGrunt2Action : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 3.2f, .fMax = 3.2f, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1, .fMax = 3.5f, .eNextAction = Walk});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Walk, .bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk", {.eNextAction = AttackStart});
        // A plain waiting action serves as the wind-up: 0.8 with no spread, just to give
        // "SpinStart" its time before the shots.
        Add<IdleToWalkOrAttackAction>(AttackStart, "SpinStart", {.fMin = 0.8f, .fMax = 0.8f, .eNextAction = Attck});
        // Targeting is off, because the shots are to follow the spin and not the heroine.
        Add<BowAttackAction>(Attck, "SpinLoop",
                             {.iAttackTic = 5, .iCount = 2, .arrCrateTiming = {5, 5, 5, 5}, .bTarget = false});
        // The spin-down is built the same way.
        Add<IdleToWalkOrAttackAction>(AttackEnd, "SpinEnd", {.fMin = 0.8f, .fMax = 0.8f, .eNextAction = Idle});
    }
};

const Behaviour<SkeletonGrunt2Action> kSkeletonGrunt2(eMonster::SkeletonGrunt2, eAction::Spawn);

}  // namespace

}  // namespace ql
