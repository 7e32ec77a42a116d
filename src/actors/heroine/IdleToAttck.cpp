/*
 * Starts the attack from idle once the delay is over, she lives and the room has a target.
 */
#include "actors/heroine/IdleToAttck.h"

#include "actors/heroine/PCActor.h"
#include "stage/MonsterInfo.h"

namespace ql {

void IdleToAttck::OnFixedUpdate(eAction) {
    // A delay of 4 skips three steps and can attack on the fourth.
    if (m_iDelayTic > 0 && --m_iDelayTic > 0) return;
    const Ref<MonsterInfo> room = MonsterInfo::Instance();
    if (room && room->IsAttackMonster() && room->pPCActor->Get_HP() > 0) ChangeTo(eAction::ArrowAttck);
}

}  // namespace ql
