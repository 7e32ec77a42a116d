/*
 * Sets up a melee chaser in which Spawn, Idle and Damage all lead to Run, and Run leads to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, chases the heroine, and lunges at her.
class ZombieCommonerAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        // The lower bound of 0 means that the chase can resume with no pause at all.
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0, .fMax = 0.5f, .eNextAction = Run});
        Add<StabAttckAction>(Attck, "Attack", {.fStartMove = 0.2f, .fEndMove = 0.3f, .fAttackSpeed = 2});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f});
        // The clip runs at half speed, so it takes twice as long; retune the wait of 2 along with
        // fAniSpeed.
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 2, .fMax = 2, .eNextAction = Run, .fAniSpeed = 0.5f, .bCollsion = false});
    }
};

const Behaviour<ZombieCommonerAction> kZombieCommoner(eMonster::ZombieCommoner, eAction::Spawn);

}  // namespace

}  // namespace ql
