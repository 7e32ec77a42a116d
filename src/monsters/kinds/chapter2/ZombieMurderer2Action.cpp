/*
 * Sets up a chaser in which Spawn, Idle and Damage all lead to Run, and Run leads to Attck.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, chases the heroine, and dashes at her twice.
class ZombieMurderer2Action : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 2, .eNextAction = Run});
        // The moving window is only 0.13 wide, from 0.3 to 0.43, so the speed of 5 has to carry
        // the dash within it.
        Add<StabAttckAction>(Attck, "Attack2",
                             {.fStartMove = 0.3f, .fEndMove = 0.43f, .fAttackSpeed = 5, .iAttackCount = 1});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<PcTargetRunAction>(Run, "Run", {.eNextAction = Attck, .fCheckLen = 1.5f});
        // Collision stays off while it rises.
        Add<IdleToWalkOrAttackAction>(Spawn, "Spawn", {.fMin = 4, .fMax = 4, .eNextAction = Run, .bCollsion = false});
    }
};

const Behaviour<ZombieMurderer2Action> kZombieMurderer2(eMonster::ZombieMurderer2, eAction::Spawn);

}  // namespace

}  // namespace ql
