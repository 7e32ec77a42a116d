/*
 * Steers a pickup towards the heroine's current position on each fixed step, then heals her and
 * deactivates itself within 0.5 of her.
 */
#include "actors/heroine/PCHommingActor.h"

#include "actors/Amounts.h"
#include "actors/heroine/PCActor.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/scene/Members.h"
#include "stage/MonsterInfo.h"

namespace ql {

QL_COMPONENT(PCHommingActor);

void PCHommingActor::OnStart() {
    m_pPCActor = RoomHeroine();
}

void PCHommingActor::OnFixedStep() {
    if (!m_pPCActor) return;
    const Vec3 target = m_pPCActor->GetPosition();
    Vec3 position = GetPosition();
    Vec3 direction = Owner().Forward();
    Single::Physics()->GuidedMissile(position, direction, {.vTarget = target, .fHomingAngle = 40, .fSpeed = 15});
    Owner().SetPosition(position);
    Face(direction);

    if (glm::distance(position, target) > 0.5f) return;
    // A fifth of her maximum HP, but at least 300: a maximum of 1000 gives 300, and 2000 gives
    // 400.
    m_pPCActor->SetHp(std::max(TruncatedProduct(m_pPCActor->Get_MaxHP(), 0.2f), 300), true, Owner(), true);
    Owner().SetActive(false);
}

}  // namespace ql
