/*
 * Registers the monster's states, each with its clip, and hands the class to a `Behaviour` that
 * begins at `Spawn`. `Spawn` names `Idle` as its next state and `Idle` names `Attck`, which calls
 * back into this class for the throw.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Rises, wanders, and throws a shield that splits on a wall.
class SkeletonSwordsManAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(
            Spawn, "Spawn", {.fMin = 1, .fMax = 1, .eNextAction = Idle, .bCollsion = false, .bGuidLine = false});
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 1.5f, .fMax = 3, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        // The attack state knows nothing of shields: it calls back with a target, and
        // `GetThrowInfo` turns that into the shot.
        Add<BowAttackAction>(Attck, "Attack4",
                             {.iAttackTic = 20, .m_actionCrate = Bind(this, &SkeletonSwordsManAction::GetThrowInfo)});
    }

    void GetThrowInfo(Vec3 vTarget) { Fire(eWeapon::Shield, AimedShot(vTarget)); }
};

const Behaviour<SkeletonSwordsManAction> kSkeletonSwordsMan(eMonster::SkeletonSwordsMan, eAction::Spawn);

}  // namespace

}  // namespace ql
