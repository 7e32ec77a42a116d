/*
 * A click enables the animation, looked up on the owner if no field names it, and a routine starts
 * the clip at the end of that frame. OnLateUpdate then applies fScale.
 */
#include "framework/behaviours/UIClickAnimationController.h"

#include "platform/animation/Animation.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(UIClickAnimationController);

void UIClickAnimationController::Describe(Members& members) {
    QL_FIELDS(m_aniClick, fScale);
}

void UIClickAnimationController::OnClick() {
    if (!m_aniClick) m_aniClick = Owner().Get<Animation>();
    m_aniClick->SetEnabled(true);
    StartRoutine(PlayAtEndOfFrame());
}

Routine UIClickAnimationController::PlayAtEndOfFrame() {
    co_await EndOfFrame();
    m_aniClick->PlayDefault();
}

void UIClickAnimationController::OnLateUpdate() {
    if (fScale == -1) return;
    const bool playing = m_aniClick && m_aniClick->IsEnabled() && m_aniClick->IsPlaying();
    // At rest the base is 1 and not the current scale, which would otherwise grow every frame:
    // with fScale 2 the owner stays at 2.
    Owner().SetLocalScale(fScale * (playing ? Owner().LocalScale() : Vec3(1)));
}

void UIClickAnimationController::OnDisabled() {
    if (m_aniClick && m_aniClick->Owner().IsActive()) m_aniClick->SetEnabled(false);
}

}  // namespace ql
