/*
 * Chooses between two attacks on entry, and changes to the chosen one after its delay, counted in
 * fixed updates.
 */
#include "monsters/states/dragons/IdleToMonsterAttck.h"

#include "framework/KXUtil.h"
#include "stage/MonsterInfo.h"

namespace ql {

void IdleToMonsterAttck::OnEnter(eAction, int) {
    // With a headcount of 1 the first attack is certain. Otherwise an `attack1Rate` of 70 leaves
    // draws of 70 and above to the second.
    const bool second = RoomHeadcount() > 1 && KXUtil::RandomRange(0, 99) >= options_.attack1Rate;
    nextAction = second ? options_.attack2 : options_.attack;
    m_iDelayTic = second ? options_.iDelayTic2 : options_.iDelayTic;
    if (!second) options_.act_attack();
}

void IdleToMonsterAttck::OnFixedUpdate(eAction) {
    if (--m_iDelayTic <= 0) ChangeTo(nextAction);
}

}  // namespace ql
