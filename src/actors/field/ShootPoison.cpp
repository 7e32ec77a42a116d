/*
 * Lays poison puddles on a repeating timer, parented to a named scene object rather than to the
 * shooter.
 */
#include "actors/field/ShootPoison.h"

#include "framework/KXUtil.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"

namespace ql {

QL_COMPONENT(ShootPoison);

void ShootPoison::Describe(Members& members) {
    QL_FIELDS(m_Time, go_PoisonEffect, tf_Position, v3_Scale);
}

void ShootPoison::OnStart() {
    tf_parent = Scenes::Find("MoveObjectPoint");
    CallRepeating(0, m_Time, Bind(this, &ShootPoison::LayPuddle));
}

void ShootPoison::LayPuddle() {
    if (!IsRunning()) return;
    // Five intervals of life: at 2.5 seconds each puddle lasts 12.5.
    KXUtil::Get_Clone(*go_PoisonEffect, tf_parent, WithY(tf_Position->Position(), 0.1f), v3_Scale)->Destroy(m_Time * 5);
}

}  // namespace ql
