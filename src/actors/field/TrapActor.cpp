/*
 * Passes its damage to the room's heroine on each fixed step that she is within 0.6 units, with no
 * pause of its own between hits.
 */
#include "actors/field/TrapActor.h"

#include "actors/heroine/PCActor.h"
#include "platform/scene/Members.h"
#include "stage/MonsterInfo.h"

namespace ql {

QL_COMPONENT(TrapActor);

void TrapActor::Describe(Members& members) {
    Actor::Describe(members);
    QL_FIELDS(m_iDamage);
}

void TrapActor::OnFixedStep() {
    const Ref<PCActor> heroine = RoomHeroine();
    if (heroine && glm::distance(GetPosition(), heroine->GetPosition()) <= 0.6f) heroine->SetTrapDamage(m_iDamage);
}

}  // namespace ql
