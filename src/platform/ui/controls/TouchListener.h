#pragma once

#include "platform/core/Math.h"

namespace ql {

/// A second base for a component that wants the touches on its object's widget. They go to the topmost touchable
/// widget, which keeps the finger until it lifts. A component that isn't running hears nothing.
class TouchListener {
public:
    virtual void OnPress(bool /*pressed*/) {}
    /// In UI units, y up. `Root::TouchPoint` says where the finger is.
    virtual void OnDrag(Vec2 /*delta*/) {}
    /// After the release, if the finger is still on the widget and has scrolled nothing.
    virtual void OnClick() {}
    /// Positive away from the player.
    virtual void OnWheel(float /*notches*/) {}
    /// Drags also move the nearest scroll view around the widget that runs their way, unless this says no.
    virtual bool LetsDragsScroll() const { return true; }

protected:
    ~TouchListener() = default;
};

}  // namespace ql
