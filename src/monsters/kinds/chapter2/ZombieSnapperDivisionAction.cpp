#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, then charges from wall to wall. What it splits into is in its table row.
class ZombieSnapperDivisionAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 2, .fMax = 2, .eNextAction = Run, .fAniSpeed = 0.5f, .bCollsion = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 2, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.eNextAction = Run, .bMove = true});
        Add<ReflectionMoveAction>(Run, "Run");
    }
};

const Behaviour<ZombieSnapperDivisionAction> kZombieSnapperDivision(eMonster::ZombieSnapperDivision, eAction::Spawn);

}  // namespace

}  // namespace ql
