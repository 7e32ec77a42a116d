/*
 * Passes handlers and a forced release on to the joystick it holds, so that its callers needn't
 * know `UIJoystick`.
 */
#include "stage/hud/UIJoyStickController.h"

#include "platform/scene/Members.h"
#include "stage/hud/UIJoystick.h"

namespace ql {

QL_COMPONENT(UIJoyStickController);

void UIJoyStickController::Describe(Members& members) {
    QL_FIELDS(m_pJoystick);
}

void UIJoyStickController::SetJoyStickEvent(EventHandler pTouchMove, EventHandler pTouchEnd) {
    m_pJoystick->eventStickDirection.Add(std::move(pTouchMove), false);
    m_pJoystick->eventTouchEnd.Add(std::move(pTouchEnd), false);
}

void UIJoyStickController::DelHitterJoyStickEvent() {
    m_pJoystick->ClearEvent();
}

void UIJoyStickController::LetGo() {
    // Without the check, an idle stick would raise `eventTouchEnd` although no touch had ended.
    if (m_pJoystick->IsTouched()) m_pJoystick->OnPress(false);
}

}  // namespace ql
