#pragma once

#include "framework/KXEvent.h"
#include "platform/scene/Component.h"

namespace ql {

class UIJoystick;

/// Hands the heroine's handlers to the joystick.
class UIJoyStickController : public Component {
public:
    void Describe(Members& members) override;

    /// `pTouchMove` gets the stick's direction as a `Vec2`.
    void SetJoyStickEvent(EventHandler pTouchMove, EventHandler pTouchEnd);
    void DelHitterJoyStickEvent();
    /// As if the finger had lifted.
    void LetGo();

private:
    Ref<UIJoystick> m_pJoystick;
};

}  // namespace ql
