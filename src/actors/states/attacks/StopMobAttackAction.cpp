/*
 * Scatters one volley of shots per visit from a standing monster. The constructor prepares a
 * single hidden projectile tied to this monster, and the volley clones it, so each shot starts
 * from the same setup.
 */
#include "actors/states/attacks/StopMobAttackAction.h"

#include "actors/field/BeelineObjectMove.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "framework/KXUtil.h"
#include "monsters/MoveObjectInfo.h"
#include "platform/scene/Templates.h"

namespace ql {

StopMobAttackAction::StopMobAttackAction(const StateSetup& setup, const Options& options)
    : MonsterState(setup),
      go_Projectile(Templates::Clone(options.projectilepath, {.parent = MoveObjectInfo::Instance()->Owner()})),
      m_fAttackTimeRatio(options.fAttackTimeRatio) {
    MobWeaponCollision& hitBox = *go_Projectile->Get<MobWeaponCollision>();
    hitBox.m_MonsterActor = Monster();
    hitBox.Destroy_AfterCollision = true;
    go_Projectile->SetActive(false);
}

void StopMobAttackAction::OnEnter(eAction, int) {
    Monster().m_bIsCollision = false;
    m_bCrate = false;
}

void StopMobAttackAction::OnFixedUpdate(eAction) {
    // Here true means already fired. The time is tested first, so earlier steps leave the flag
    // alone.
    if (ClipTime() <= m_fAttackTimeRatio || std::exchange(m_bCrate, true)) return;
    // In radians, so the shots go round several times and scatter unevenly.
    const float gap = KXUtil::RandomRange(24.f, 25.f);
    for (int i = 0; i < 16; ++i) {
        const Ref<Object> shot = Templates::Clone(*go_Projectile, {.position = ShotBone()});
        // The clones come from an inactive object and have to be switched on.
        shot->SetActive(true);
        // A gap of 24.5 radians is three turns and about 324 degrees, so each shot lies some 36
        // degrees behind the one before.
        const Vec3 heading(std::cos(gap * i), 0, std::sin(gap * i));
        shot->Get<BeelineObjectMove>()->Set_Position(ShotBone() + heading * 50.f, 0.0005f);
    }
}

void StopMobAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(eAction::Idle);
}

}  // namespace ql
