/*
 * Handles a monster entering the dragon's jaws: it is hurt, blood is shown and the dragon receives
 * the same amount.
 */
#include "monsters/DragonHeadCollision.h"

#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXPhysicsSGT.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(DragonHeadCollision);

void DragonHeadCollision::Describe(Members& members) {
    QL_FIELDS(m_Dragon);
}

void DragonHeadCollision::OnTriggerEnter(Collider& other) {
    constexpr float kBite = 0.3f;
    if (other.Owner().layer != Layer::kMonsterCollider) return;
    const Ref<MonsterActor> prey = other.Owner().Get<MonsterActor>();
    // The dragon's own collider can touch the trigger too and must not count as prey.
    if (!prey || prey == m_Dragon) return;

    // A share of full HP, not of what is left: 55 gives 16.
    const int damage = TruncatedProduct(prey->m_MonsterData.MaxHP, kBite);
    prey->Set_Damage(damage);
    ShowEffect("Monster/Effect/BloodEffect", {.at = prey->Owner().LocalPosition()});
    m_Dragon->SetHP(damage);
}

}  // namespace ql
