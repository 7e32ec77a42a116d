/*
 * Trigger volumes that hurt or slow the heroine, and a box that changes size over time. Those that
 * act on her ignore colliders for which HeroineOf finds no heroine.
 */
#include "actors/field/Volumes.h"

#include "actors/Amounts.h"
#include "actors/heroine/PCActor.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

void Hurt(PCActor& heroine) {
    // The share is truncated: a maximum of 1010 HP costs 50, not 50.5.
    heroine.SetDamege({.iDamege = TruncatedProduct(heroine.Get_MaxHP(), 0.05f)});
}

}  // namespace

QL_COMPONENT(PoisonOBJCollision);
QL_COMPONENT(TrapCollision);
QL_COMPONENT(ColliderSizeChangeCollision);
QL_COMPONENT(SlowOBJCollision);

void PoisonOBJCollision::OnTriggerEnter(Collider& other) {
    if (const Ref<PCActor> heroine = HeroineOf(other)) Hurt(*heroine);
}

void TrapCollision::OnTriggerEnter(Collider& other) {
    if (const Ref<PCActor> heroine = HeroineOf(other)) {
        StayTime = 0;
        Hurt(*heroine);
    }
}

void TrapCollision::OnTriggerStay(Collider& other) {
    if (!HeroineOf(other)) return;
    StayTime += Time::kFixedStep;
    // Entering again resets StayTime and hurts her once more, so staying costs HP about once a
    // second.
    if (StayTime >= 1) OnTriggerEnter(other);
}

void ColliderSizeChangeCollision::Describe(Members& members) {
    QL_FIELDS(m_BoxCollider, m_Time, from, to);
}

void ColliderSizeChangeCollision::OnEnabled() {
    // Enabling the component again replays the change of size from the beginning.
    t = 0;
    m_BoxCollider->size = from;
    m_BoxCollider->SetEnabled(true);
}

void ColliderSizeChangeCollision::OnUpdate() {
    if (t >= 1) return;
    // t is the share of m_Time that has passed: half a second out of 2 adds 0.25. At 1 the
    // collider is switched off, and later frames return early.
    t += Time::Delta() / m_Time;
    m_BoxCollider->size = Lerp(from, to, t);
    m_BoxCollider->SetEnabled(t < 1);
}

void SlowOBJCollision::OnTriggerEnter(Collider& other) {
    if (const Ref<PCActor> heroine = HeroineOf(other)) {
        m_PCActor = heroine;
        heroine->SlowMove = true;
    }
}

void SlowOBJCollision::OnTriggerExit(Collider& other) {
    if (const Ref<PCActor> heroine = HeroineOf(other)) heroine->SlowMove = false;
}

void SlowOBJCollision::OnDestroyed() {
    // If the volume vanishes while she is inside, she might never get an exit event and would stay
    // slow.
    if (m_PCActor) m_PCActor->SlowMove = false;
}

}  // namespace ql
