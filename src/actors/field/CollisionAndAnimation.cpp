/*
 * Plays the reaction clip when something enters the trigger, then goes back to the resting clip
 * after the reaction's length.
 */
#include "actors/field/CollisionAndAnimation.h"

#include "framework/KXPhysicsSGT.h"
#include "platform/animation/Animation.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(CollisionAndAnimation);

void CollisionAndAnimation::Describe(Members& members) {
    QL_FIELDS(m_anim, arr_animName);
}

void CollisionAndAnimation::OnTriggerEnter(Collider& other) {
    const std::string& reaction = arr_animName[1];
    // Colliders on the kCollider layer don't set it off, nor does anything if the reaction is
    // already the default clip.
    if (other.Owner().layer == Layer::kCollider || m_anim->defaultClip == reaction) return;
    m_anim->Play(reaction);
    CallAfter(m_anim->Length(reaction), Bind(this, &CollisionAndAnimation::Back));
}

void CollisionAndAnimation::Back() {
    m_anim->Play(arr_animName[0]);
}

}  // namespace ql
