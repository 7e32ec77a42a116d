/*
 * Sets up a boss that goes from Idle to a chase and from there to one of two attacks. Idle names
 * just Run, so the choice between Attck and Attck2 is made in the chase state.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Closes in, then lobs five black holes or spins at the heroine four times.
class ScarecrowBossAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.5f, .fMax = 1, .eNextAction = Run});
        Add<PcTargetRunAction>(
            Run, "Walk", {.eNextAction = Attck, .arrAction = {Attck, Attck2}, .fCheckLen = 2, .fMoveRatio = 1.1f});
        // Same clip and settings as Run, so a state that leads to Walk gets the same chase. Change
        // the two together.
        Add<PcTargetRunAction>(
            Walk, "Walk", {.eNextAction = Attck, .arrAction = {Attck, Attck2}, .fCheckLen = 2, .fMoveRatio = 1.1f});
        Add<DieAction>(Die, "Die");
        Add<BowAttackAction>(Attck, "MeleeAttack", {.fScale = 1.5f, .iAttackTic = 20, .iCount = 5});
        Add<StabAttckAction>(Attck2, "SpinAttack",
                             {.fStartMove = 0.38f, .fEndMove = 0.6f, .fAttackSpeed = 2, .iAttackCount = 3});
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
    }
};

const Behaviour<ScarecrowBossAction> kScarecrowBoss(eMonster::ScarecrowBoss);

}  // namespace

}  // namespace ql
