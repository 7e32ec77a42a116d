/*
 * Plays its sound twice, on entry and again as the clip ends, just before the change to
 * `AfterRoar`.
 */
#include "monsters/states/dragons/Chapter3DragonBossScreemAction.h"

namespace ql {

Chapter3DragonBossScreemAction::Chapter3DragonBossScreemAction(const StateSetup& setup) : MonsterState(setup) {
    m_fTimeScale = 1.5f;
}

void Chapter3DragonBossScreemAction::OnEnter(eAction, int) {
    Audio::Play(m_AC);
}

void Chapter3DragonBossScreemAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    Audio::Play(m_AC);
    ChangeTo(eAction::AfterRoar);
}

}  // namespace ql
