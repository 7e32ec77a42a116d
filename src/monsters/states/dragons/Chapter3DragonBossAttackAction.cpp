/*
 * Draws the next state as the clip ends: below 50 gives `Idle`, 50 or more `Idle2`.
 */
#include "monsters/states/dragons/Chapter3DragonBossAttackAction.h"

#include "framework/KXUtil.h"

namespace ql {

void Chapter3DragonBossAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(KXUtil::RandomRange(0, 98) >= 50 ? eAction::Idle2 : eAction::Idle);
}

}  // namespace ql
