/*
 * Builds the state table of a caster and supplies its shot: Idle leads to Attck, whose state calls
 * GetThrowInfo with the target.
 */
#include "monsters/Behaviour.h"

namespace ql {
namespace {

/// Stands, casts one ice missile at the heroine, then wanders.
class LichAction : public MonsterAction {
    void Monsterinit(Animation* animation, MonsterActor* pActor) override {
        using enum eAction;
        MonsterAction::Monsterinit(animation, pActor);
        Add<IdleToWalkOrAttackAction>(Idle, "Idle", {.fMin = 0.5f, .fMax = 1, .eNextAction = Attck});
        Add<DieAction>(Die, "Die");
        Add<DamageAction>(Damage, "Damage", {.bMove = true});
        Add<NowPositonToCircleMoveAction>(Walk, "Walk");
        Add<BowAttackAction>(Attck, "Attack",
                             {.iAttackTic = 20, .m_actionCrate = Bind(this, &LichAction::GetThrowInfo)});
    }

    // The shot goes out just as AimedShot fills it in; direction, speed and rotation are not
    // touched here.
    void GetThrowInfo(Vec3 vTarget) { Fire(eWeapon::IceMissileOBJ, AimedShot(vTarget)); }
};

const Behaviour<LichAction> kLich(eMonster::Lich);

}  // namespace

}  // namespace ql
