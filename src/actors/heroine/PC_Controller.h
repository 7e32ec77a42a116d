#pragma once

#include "framework/KXEvent.h"
#include "platform/core/Math.h"

namespace ql {

class PCActor;

/// Turns the joystick's events into the heroine's heading and state.
class PC_Controller : public Tracked {
public:
    void Init(PCActor* pActor);
    void OnUIEventTouchDirection(Tracked* pSender, const EventArgs* vArgs);
    void OnUIEventTouchEnd(Tracked* pSender, const EventArgs* vArgs);
    Vec3 GetControllDirection() const { return {m_vDirection.x, 0, m_vDirection.y}; }

private:
    Vec2 m_vDirection;
    Ref<PCActor> m_pActor;
};

}  // namespace ql
