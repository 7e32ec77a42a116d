/*
 * Tests a box for the heroine on each fixed step and damages her there, while a clip moves the
 * visible part. Each kind of trap passes Cut the pose of its moving part. The blade can also hold
 * its clip at the start until a random wait runs out.
 */
#include "actors/field/MovingTrap.h"

#include "actors/heroine/PCActor.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/KXUtil.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

float DrawWait() {
    return KXUtil::RandomRange(2.f, 5.f);
}

}  // namespace

QL_COMPONENT(SawTrapActor);
QL_COMPONENT(AxeTrapActor);
QL_COMPONENT(BladeTrapActor);

void MovingTrap::Describe(Members& members) {
    Actor::Describe(members);
    QL_FIELDS(m_iDamage, m_ani, m_fSpeed, m_pBox, m_szAniName);
}

void MovingTrap::OnStart() {
    if (m_ani) m_ani->SetSpeed(m_szAniName, m_fSpeed);
}

void MovingTrap::Cut(Quat rotation, Vec3 offset, float share) const {
    // The offset and the box's own center are turned too, so the box swings round the trap instead
    // of spinning in place.
    const Vec3 center = GetPosition() + rotation * (offset + m_pBox->center);
    // The query takes half extents: a size of 2 with a share of 0.4 gives 0.4 to either side.
    for (const Ref<Collider> body :
         Physics::CollidersInBox(center, m_pBox->size * 0.5f * share, rotation, Layers::Bit(Layer::kPcCollider))) {
        if (const Ref<PCActor> heroine = HeroineOf(*body)) heroine->SetTrapDamage(m_iDamage);
    }
}

void AxeTrapActor::Describe(Members& members) {
    MovingTrap::Describe(members);
    QL_FIELDS(m_goRotate);
}

void BladeTrapActor::Describe(Members& members) {
    MovingTrap::Describe(members);
    QL_FIELDS(m_goMove, m_fTime, m_goEffect);
}

void BladeTrapActor::OnStart() {
    MovingTrap::OnStart();
    m_fAccumTime = DrawWait();
    if (m_goEffect) m_goEffect->SetActive(Waits());
}

void BladeTrapActor::OnFixedStep() {
    m_fAccumTime -= Time::kFixedStep;
    // The warning grows over the last second, to 0.1 at half a second left and 0.2 at the strike,
    // then shrinks over the second after it.
    if (m_goEffect) m_goEffect->SetLocalScale(Vec3(Clamp01(1 - std::abs(m_fAccumTime)) * 0.2f));
    if (Waits() && m_ani) {
        // Merely rewound, the clip would still move on by one step before it is posed.
        m_ani->SetSpeed(m_szAniName, m_fAccumTime > 0 ? 0 : m_fSpeed);
        if (m_fAccumTime > 0) m_ani->SetProgress(m_szAniName, 0);
        // The countdown runs on below 0 during the strike; a new wait is drawn only once the clip
        // has finished.
        if (m_ani->Progress(m_szAniName) >= 1) m_fAccumTime = DrawWait();
    }
    Cut(Owner().Rotation(), m_goMove ? m_goMove->LocalPosition() : Vec3(0));
}

}  // namespace ql
