/*
 * Measures how far its box has moved since the previous step and shoves the actors inside it the
 * same way. OnStart records the first center, so that there is a position to measure from. Steps
 * without a heroine in the room do nothing.
 */
#include "actors/field/PushPcActor.h"

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXMath.h"
#include "framework/KXPhysicsSGT.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"
#include "stage/MonsterInfo.h"

namespace ql {

QL_COMPONENT(PushPcActor);

void PushPcActor::Describe(Members& members) {
    QL_FIELDS(m_pBox, iDamage);
}

void PushPcActor::OnStart() {
    vBeforePos = Owner().Position() + m_pBox->center;
}

void PushPcActor::OnFixedStep() {
    if (!RoomHeroine()) return;
    const Vec3 center = Owner().Position() + m_pBox->center;
    const Vec3 push = KXMath::GetDirection(vBeforePos, center, true);
    // Twice the distance covered: a block that moved 0.1 shoves by 0.2, which carries the actor
    // clear ahead of it.
    fSpeed = 2 * glm::distance(vBeforePos, center);
    // Must precede the loop, since Shove reads this as the current center.
    vBeforePos = center;

    const LayerMask bodies = Layers::Bit(Layer::kPcCollider) | Layers::Bit(Layer::kMonsterCollider);
    for (const Ref<Collider> body :
         Physics::CollidersInBox(center, m_pBox->size * Owner().LocalScale() * 0.5f, Owner().Rotation(), bodies)) {
        if (const Ref<Actor> actor = body->Owner().Get<Actor>()) Shove(*actor, push);
    }
}

void PushPcActor::Shove(Actor& actor, Vec3 push) {
    using enum eMonster;
    const Ref<MonsterActor> monster = Ref(actor).As<MonsterActor>();
    if (monster && monster->IsKind({Griffin, Box, OneEyedBat, Scarecrow})) return;
    if (const Ref<PCActor> heroine = Ref(actor).As<PCActor>(); heroine && iDamage > 0) heroine->SetTrapDamage(iDamage);
    vDirection = KXMath::GetDirection(vBeforePos, actor.GetPosition(), true);
    // Only actors beside or ahead of the center are moved. For a push of (1, 0, 0), one at (-1, 0,
    // 0) from it gives -1 and stays, though the heroine has already taken the damage.
    if (glm::dot(push, vDirection) >= 0) actor.SetPosition(push * fSpeed, false, true);
}

}  // namespace ql
