/*
 * Draws a wait on entry and counts it down in fixed updates; a dead heroine then leads to walking,
 * whatever the options say.
 */
#include "actors/states/moving/IdleToRunOrAttckAction.h"

#include "actors/Draws.h"

namespace ql {

void IdleToRunOrAttckAction::OnEnter(eAction state, int iFrame) {
    m_fRunActionTime = KXUtil::RandomRange(options_.fMin, options_.fMax);
    Monster().m_bIsCollision = true;
    MonsterState::OnEnter(state, iFrame);
}

void IdleToRunOrAttckAction::OnFixedUpdate(eAction) {
    if (!RunsOut(m_fRunActionTime)) return;
    if (!IsHeroineAlive()) return ChangeTo(eAction::Walk);
    // At 1.4 units away it attacks; at 1.5 or more it draws from the list, unless bNowAttck is
    // set.
    ChangeTo(options_.bNowAttck || HeroineDistance() < 1.5f ? eAction::Attck : RandomEntry(options_.arrAction));
}

}  // namespace ql
