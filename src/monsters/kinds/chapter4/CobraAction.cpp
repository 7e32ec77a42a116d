/*
 * Sets up a chaser with two melee states, between which Run chooses.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Slithers after the heroine, then bites or lashes.
class CobraAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Idle, "Idle", {.fMin = 1.5f, .fMax = 3.5f, .eNextAction = Run, .bThrowLine = false, .bCollsion = false});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.46f, .fEndMove = 0.64f});
        // Has its own window, 0.37 to 0.53 against 0.46 to 0.64, because it plays another clip.
        Add<StabAttckAction>(Attck2, "Attack2", {.fStartMove = 0.37f, .fEndMove = 0.53f});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        // This list is the only place here that names Attck2; take it out and the second attack
        // loses its way in.
        Add<PcTargetRunAction>(
            Run, "Run", {.eNextAction = Attck, .arrAction = {Attck, Attck2}, .fCheckLen = 2, .fMoveRatio = 1.1f});
    }
};

const Behaviour<CobraAction> kCobra(eMonster::Cobra);

}  // namespace

}  // namespace ql
