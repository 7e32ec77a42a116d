/*
 * Switches hit boxes and particle collisions on and off at the call of animation events, and also
 * selects an attack value or spawns an effect. Everything starts disarmed, because OnCreated runs
 * DisarmAll, and an enabling handler then opens a window that its disabling partner closes.
 */
#include "actors/field/ColliderContorlbyAnimationEvent.h"

#include "actors/Effects.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "actors/hitboxes/ParticleCollision2.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

void Switch(Ref<Component> component, bool on) {
    if (component) component->SetEnabled(on);
}

}  // namespace

QL_COMPONENT(ColliderContorlbyAnimationEvent);

void ColliderContorlbyAnimationEvent::Describe(Members& members) {
    QL_FIELDS(m_Collider, arr_Collider, m_ParticleCollision, go_Effect, tf_EffectPos, v3_EffectScale);
    QL_HANDLERS(enabled_Collider, disabled_Collider, Enabled_Collider_fromArray, Disabled_Collider_fromArray,
                Enabled_ParticleCollision, Disabled_ParticleCollision, Set_MobAttack, Make_Effect);
}

void ColliderContorlbyAnimationEvent::enabled_Collider() {
    Switch(m_Collider, true);
}

void ColliderContorlbyAnimationEvent::disabled_Collider() {
    Switch(m_Collider, false);
}

void ColliderContorlbyAnimationEvent::Enabled_Collider_fromArray(int _index) {
    // An empty array is ignored, but in a filled one an index out of range makes at() throw.
    if (!arr_Collider.empty()) Switch(arr_Collider.at(_index), true);
}

void ColliderContorlbyAnimationEvent::Disabled_Collider_fromArray(int _index) {
    if (!arr_Collider.empty()) Switch(arr_Collider.at(_index), false);
}

void ColliderContorlbyAnimationEvent::Enabled_ParticleCollision() {
    Switch(m_ParticleCollision, true);
}

void ColliderContorlbyAnimationEvent::Disabled_ParticleCollision() {
    Switch(m_ParticleCollision, false);
}

// A clip that is interrupted never reaches its disabling events, so any of the three kinds of
// field may still be live and all are switched off.
void ColliderContorlbyAnimationEvent::DisarmAll() {
    disabled_Collider();
    for (const Ref<Collider> collider : arr_Collider) Switch(collider, false);
    Disabled_ParticleCollision();
}

void ColliderContorlbyAnimationEvent::Set_MobAttack(int _attack) {
    if (!m_Collider) return;
    MobWeaponCollision& hitBox = *m_Collider->Owner().Get<MobWeaponCollision>();
    // Exactly one flag ends up set. A value other than 2 or 3, such as 0, falls back to the first
    // attack.
    hitBox.Attack2 = _attack == 2;
    hitBox.Attack3 = _attack == 3;
    hitBox.Attack1 = !hitBox.Attack2 && !hitBox.Attack3;
}

void ColliderContorlbyAnimationEvent::Make_Effect() {
    if (!go_Effect) return;
    // The scale is set afterwards because EffectPlace carries none. No life is passed, so nothing
    // here ends the effect, and tf_EffectPos must be set whenever go_Effect is.
    ShowEffect(*go_Effect, {.at = tf_EffectPos->Position(), .rotation = go_Effect->LocalRotation()})
        ->SetLocalScale(v3_EffectScale);
}

}  // namespace ql
