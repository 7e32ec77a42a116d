/*
 * Turns touch events into calls on the pressed widget's listeners and on the scroll views around
 * it. A press picks the widget and collects the views, and later moves keep to these wherever the
 * finger goes. Once the finger has a clear direction, at most one view starts to scroll, and that
 * rules out a click on release. The wheel stands apart: it acts on whatever is under the pointer
 * and leaves the press alone.
 */
#include "platform/ui/controls/TouchRouter.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

/// By how many units one axis must lead the other before a drag has a direction.
constexpr float kDirectionLead = 10;

// The cast is needed because TouchListener is a base unrelated to Component. IsRunning is asked
// just before each call, so a component that an earlier listener stopped is passed over.
template <class Notice>
void Notify(Ref<Widget> widget, const Notice& notice) {
    if (!widget) return;
    for (const Ref<Component> component : widget->Owner().GetAll<Component>()) {
        auto* listener = dynamic_cast<TouchListener*>(component.Get());
        if (listener && component->IsRunning()) Guarded([&] { notice(*listener); });
    }
}

// Climbs from the widget to its root, so the innermost view comes first. No widget gives an empty
// list.
std::vector<Ref<ScrollView>> ScrollViewsAround(Ref<Widget> widget) {
    std::vector<Ref<ScrollView>> views;
    for (Ref<Object> object = widget ? &widget->Owner() : nullptr; object; object = object->Parent()) {
        if (const auto view = object->Get<ScrollView>(); view && view->IsRunning()) views.push_back(view);
        // Tested after the view is taken, so one on the root's own object still counts.
        if (object->Get<Root>()) break;
    }
    return views;
}

/// Whatever switched it off, a view that the player moves must come to rest on a child again.
void CenterAgain(const ScrollView& view) {
    if (const auto centering = view.Content()->Get<CenterOnChild>()) centering->bCenterOn = true;
}

void TurnWheel(const TouchEvent& event) {
    const Ref<Widget> widget = Screen::Current().WidgetAt(event.position);
    // Only the innermost view turns, whatever its axis, and the listeners hear of the wheel as
    // well.
    if (const auto views = ScrollViewsAround(widget); !views.empty()) {
        CenterAgain(*views.front());
        views.front()->Wheel(event.wheel);
    }
    Notify(widget, [&](TouchListener& listener) { listener.OnWheel(event.wheel); });
}

}  // namespace

void TouchRouter::Route(const TouchEvent& event) {
    switch (event.kind) {
        case TouchEvent::Kind::Down: return Press(event.position);
        case TouchEvent::Kind::Move: return Move(event.position);
        case TouchEvent::Kind::Up:
        case TouchEvent::Kind::Cancel: return Release(event);
        case TouchEvent::Kind::Wheel: return TurnWheel(event);
    }
}

void TouchRouter::Press(Vec2 point) {
    pressed_ = Screen::Current().WidgetAt(point);
    start_ = last_ = Root::ToUnits(point);
    hasDirection_ = false;
    scrolled_ = nullptr;
    views_ = ScrollViewsAround(pressed_);
    // A single listener that refuses is enough to drop all the views. This has to come before they
    // are told of the press.
    Notify(pressed_, [this](TouchListener& listener) {
        if (!listener.LetsDragsScroll()) views_.clear();
    });
    for (const Ref<ScrollView> view : views_) view->Press(true);
    Notify(pressed_, [](TouchListener& listener) { listener.OnPress(true); });
}

void TouchRouter::Move(Vec2 point) {
    const Vec2 delta = Root::ToUnits(point) - last_;
    if (delta == Vec2(0)) return;
    // Updated before the calls below, since ChooseScrollView measures from it and Finger returns
    // it.
    last_ = Root::ToUnits(point);
    if (!hasDirection_) ChooseScrollView();
    if (scrolled_) scrolled_->Drag();
    Notify(pressed_, [delta](TouchListener& listener) { listener.OnDrag(delta); });
}

void TouchRouter::ChooseScrollView() {
    // Measured from the press, not from the last move. A drag of 14 across and 3 up leads by 11
    // and is horizontal; 14 and 6 lead by 8, so the next move tries again.
    const float lead = std::abs(last_.x - start_.x) - std::abs(last_.y - start_.y);
    hasDirection_ = std::abs(lead) > kDirectionLead;
    if (!hasDirection_) return;
    const ScrollAxis axis = lead > 0 ? ScrollAxis::Horizontal : ScrollAxis::Vertical;
    const auto found =
        std::ranges::find_if(views_, [axis](Ref<ScrollView> view) { return view && view->axis == axis; });
    // The direction stays settled even without a view for it, so a later turn of the finger
    // scrolls nothing and a click is still possible.
    if (found == views_.end()) return;
    scrolled_ = *found;
    CenterAgain(*scrolled_);
}

void TouchRouter::Release(const TouchEvent& event) {
    const Ref<Widget> widget = std::exchange(pressed_, nullptr);
    // Decided before the listeners hear of the release, as they may change what lies under the
    // finger. A cancelled touch never clicks.
    const bool isClick =
        event.kind == TouchEvent::Kind::Up && !scrolled_ && Screen::Current().WidgetAt(event.position) == widget;
    Notify(widget, [](TouchListener& listener) { listener.OnPress(false); });
    for (const Ref<ScrollView> view : std::exchange(views_, {})) {
        // A view may have been destroyed since the press.
        if (view) view->Press(false);
    }
    if (isClick) Notify(widget, [](TouchListener& listener) { listener.OnClick(); });
}

}  // namespace ql
