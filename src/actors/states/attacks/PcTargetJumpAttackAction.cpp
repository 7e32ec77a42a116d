/*
 * Pounces along a direction fixed on entry, so the heroine can step out of its path. The strike
 * opens when the move window closes and stays open until the clip ends or it lands once.
 */
#include "actors/states/attacks/PcTargetJumpAttackAction.h"

namespace ql {

void PcTargetJumpAttackAction::OnEnter(eAction state, int iFrame) {
    m_bOneCheck = true;
    Monster().m_bIsCollision = false;
    m_vDirection = ToHeroine();
    MonsterState::OnEnter(state, iFrame);
}

void PcTargetJumpAttackAction::OnFixedUpdate(eAction) {
    if (IsClipBetween(options_.fMoveStart, options_.fMoveEnd)) {
        Advance(m_vDirection, Numbers().AttackSpeed);
    } else if (ClipTime() >= options_.fMoveEnd && HeroineDistance() < 1.5f && Once(m_bOneCheck)) {
        StrikeHeroine();
    }
}

void PcTargetJumpAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(options_.eNextAction);
}

}  // namespace ql
