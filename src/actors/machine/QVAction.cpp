/*
 * Holds one state for each id and moves between them, calling their hooks and fading their clips.
 * A step runs the current state's update, then its end hook if no clip plays, then the derived
 * machine's own update. Hooks may themselves change the state, so the machine works from the
 * current id rather than from a kept pointer.
 */
#include "actors/machine/QVAction.h"

#include "actors/Actor.h"
#include "platform/animation/Animation.h"

namespace ql {

void QVAction::init(Animation* animation, Actor* pActor, eAction initial) {
    m_pAnimation = animation;
    m_pActor = pActor;
    m_eStateID = initial;
    m_eBeforeStateID = eAction::None;
}

void QVAction::CreateState(std::unique_ptr<ActionState> state) {
    const eAction id = state->m_eStateID;
    m_dicState[id] = std::move(state);
}

ActionState* QVAction::GetStateInfo(eAction eStateID) const {
    const auto found = m_dicState.find(eStateID);
    return found == m_dicState.end() ? nullptr : found->second.get();
}

void QVAction::ChangeToState(eAction eStateID, float fFadeValue, eAction eNextStateID) {
    // Queued before the checks below, so it holds even when the state itself doesn't change.
    if (eNextStateID != eAction::None) m_eNextStateID = eNextStateID;
    ActionState* next = GetStateInfo(eStateID);
    if (!next) return;
    ActionState* current = GetStateInfo(m_eStateID);
    if (current == next) return next->OnEnter(eStateID, 0);

    if (m_pAnimation) ChangeClip(current, *next, fFadeValue);
    if (current) current->OnEventExit();
    next->OnEventEnter();
    m_eBeforeStateID = std::exchange(m_eStateID, eStateID);
}

void QVAction::ChangeClip(ActionState* current, const ActionState& next, float fade) {
    if (current) current->OnEventChangeAnim(next.m_eStateID);
    m_fFadeValue = fade;
    m_pAnimation->SetSpeed(next.m_strAnimClip, next.m_fTimeScale * TimeScale);
    // With no state to fade from, the clip starts without a fade.
    m_pAnimation->FadeTo(next.m_strAnimClip, current ? fade : 0);
}

void QVAction::FixedStep() {
    if (ActionState* state = GetStateInfo(m_eStateID)) state->OnFixedUpdate(m_eStateID);
    // Looked up again, because the update above may have changed the state.
    ActionState* state = GetStateInfo(m_eStateID);
    if (!state) return;
    if (m_pAnimation && m_pAnimation->IsRunning() && !m_pAnimation->IsPlaying()) state->OnEndAnim(m_eStateID, 0);
    StatFixedUpdate();
}

float QVAction::GetAniNow() const {
    const ActionState* state = GetStateInfo(m_eStateID);
    return state && m_pAnimation ? m_pAnimation->Progress(state->m_strAnimClip) : 0;
}

void QVAction::PlayAnimation() {
    const ActionState* state = GetStateInfo(m_eStateID);
    if (state && m_pAnimation) m_pAnimation->Play(state->m_strAnimClip);
}

bool QVAction::IsBodyCollsionCheck() const {
    using enum eAction;
    // Only these four states turn touch damage off; others, `Attck4` and `StabAttck` among them,
    // leave it on.
    return m_eStateID != Attck && m_eStateID != Attck2 && m_eStateID != Attck3 && m_eStateID != Die;
}

}  // namespace ql
