#pragma once

#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ql {

class ScrollView;
class Widget;
struct TouchEvent;

/// Turns what the finger does into calls on the listeners of the widget under it, and on the scroll views around that.
class TouchRouter {
public:
    void Route(const TouchEvent& event);
    Ref<Widget> Pressed() const { return pressed_; }
    Vec2 Finger() const { return last_; }

private:
    void Press(Vec2 point);
    void Move(Vec2 point);
    void ChooseScrollView();
    void Release(const TouchEvent& event);

    Ref<Widget> pressed_;
    Vec2 start_;
    Vec2 last_;
    /// Around the pressed widget, innermost first.
    std::vector<Ref<ScrollView>> views_;
    Ref<ScrollView> scrolled_;
    bool hasDirection_ = false;
};

}  // namespace ql
