/*
 * Plays a monster's reaction to a hit: its attack is broken off, its body is squashed and springs
 * back, and it may be pushed along the direction of the damage. Squash and Unsquash share the two
 * tweens and the resting scale, and Unsquash runs on entry as well as at the end, so that a hit
 * during a flinch starts from the true size.
 */
#include "actors/states/DamageAction.h"

#include "actors/heroine/PCActor.h"
#include "actors/heroine/WeaponStyle.h"
#include "framework/KXUtil.h"
#include "platform/core/Time.h"
#include "platform/ui/motion/Tween.h"

namespace ql {

// The resting scale is taken once, at construction; read on each hit, it could pick up a body
// still squashed and make the change permanent.
DamageAction::DamageAction(const StateSetup& setup, Options options)
    : MonsterState(setup), options_(options), restingScale_(Monster().Owner().LocalScale()) {
    m_fTimeScale = 1.3f;
}

void DamageAction::OnEnter(eAction state, int iFrame) {
    Monster().BreakOffAttack();
    Monster().m_bIsCollision = false;
    Unsquash();
    Squash();
    MonsterState::OnEnter(state, iFrame);
}

void DamageAction::Squash() {
    Vec3 squashed = restingScale_;
    for (int axis = 0; axis < 3; ++axis) {
        // Each axis has an even chance to shrink or to swell: a scale of 2 becomes 1 to 1.3, or 2
        // to 2.4.
        squashed[axis] *= KXUtil::RandomTrue(0.5f) ? KXUtil::RandomRange(0.5f, 0.65f) : KXUtil::RandomRange(1.f, 1.2f);
    }
    Object& body = Monster().Owner();
    tweenSclas =
        AddTween<ScaleTween>(body, {.from = restingScale_, .to = squashed, .duration = 0.15f, .ease = Ease::InOut});
    // The delay equals the first tween's duration, so the return starts as the squash ends, and
    // both are over after 0.25.
    tweenSclas2 = AddTween<ScaleTween>(
        body, {.from = squashed, .to = restingScale_, .duration = 0.1f, .delay = 0.15f, .ease = Ease::InOut});
}

void DamageAction::Unsquash() {
    for (const Ref<Component> tween : {tweenSclas, tweenSclas2}) {
        if (!tween) continue;
        tween->SetEnabled(false);
        tween->Remove();
    }
    // Comes after the tweens are stopped, as a running one would overwrite it.
    Monster().Owner().SetLocalScale(restingScale_);
}

void DamageAction::OnFixedUpdate(eAction) {
    if (!options_.bMove || !IsClipBetween(0, 0.25f)) return;
    // Looked up at each step, so the push follows the weapon she holds at that moment.
    const float speed = StyleOf(Heroine().m_eWeapon).knockBackSpeed;
    Monster().SetPosition(Monster().m_vDamageDirection * speed * Time::kFixedStep, false, true);
}

void DamageAction::OnEndAnim(eAction state, int iFrame) {
    Unsquash();
    if (options_.eNextAction == eAction::None) return MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(options_.eNextAction);
    // Drops the state that the hit had queued, so that it does not follow in place of the chosen
    // one.
    m_QVAction.m_eNextStateID = eAction::None;
}

}  // namespace ql
