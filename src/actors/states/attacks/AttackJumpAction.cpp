/*
 * Makes one leap and raises shock waves in a clip window of their own, which may overlap the
 * flight. The aim is taken once, on entry.
 */
#include "actors/states/attacks/AttackJumpAction.h"

#include "actors/weapons/WeaponActor.h"
#include "framework/KXMath.h"

namespace ql {

void AttackJumpAction::OnEnter(eAction, int) {
    bOneAttack = true;
    // The lower bound keeps it from leaping backwards: 3 away with fJumpLen 5 gives 1, not -2.
    TakeOff(std::clamp(HeroineDistance() - options_.fJumpLen, 1.f, 100.f));
}

void AttackJumpAction::OnFixedUpdate(eAction state) {
    if (state == eAction::Attck4) return;
    Fly(options_.fStartMove, options_.fEndMove, options_.fEffectScale);
    if (IsClipBetween(options_.fStartAttack, options_.fEndAttack) && Once(bOneAttack)) SendShockWave();
}

void AttackJumpAction::SendShockWave() const {
    const eWeapon kind =
        Monster().m_eMonster == eMonster::SkeletonGruntBoss ? eWeapon::GruntSkill : eWeapon::GruntSkill2;
    const auto raise = [&](Vec3 offset) {
        Fire(kind, {.vPos = ShotBone() + offset, .vDirection = Forward(), .qvAction = m_QVAction})->WaitTimeOff(1.7f);
    };
    raise(Forward() * 1.5f);
    if (Monster().m_eMonster != eMonster::IronGolemBoss) return;
    // Four directions at two distances add eight waves to the one in front, nine in all.
    for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
        for (const float distance : {4.5f, 9.f}) raise(Yawed(Forward(), angle) * distance);
    }
}

}  // namespace ql
