/*
 * Moves the content along one axis by changing its local position. Touches and the wheel alter the
 * offset, the velocity or the goal, and arranging then carries on with a drag, else a glide, else
 * coasting. The resting range that limits them is worked out from the content whenever it is
 * needed, from the children's centres if centring is on and from the measured extent if not. A
 * drag needs a press before it, which notes the finger, and the release passes the velocity to the
 * centring component if there is one.
 */
#include "platform/ui/layout/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/Screen.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

/// How much of the finger's movement the content follows beyond an end.
constexpr float kGiveAtEnds = 0.4f;
/// Rates of decay, per second.
constexpr float kFriction = 3;
constexpr float kBrakingAtEnds = 30;
constexpr float kReturnRate = 12;
constexpr float kVelocityMemory = 25;
/// A glide is over within this many units of its goal, and coasting below this many units a second.
constexpr float kArrived = 0.25f;
constexpr float kSlowest = 8;
constexpr float kWheelSpeed = 450;
constexpr int kFramesBetweenIdleChecks = 15;

// The share that is left after that time. At rate 3 about 5 percent remains after a second,
// however the frames divide it.
float Decay(float rate, float seconds) {
    return std::exp(-rate * seconds);
}

Mat4 LocalMatrix(const Object& object) {
    return Compose(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

/// Built from local poses, so it holds while something above is scaled to nothing.
Vec3 PositionWithin(const Object& ancestor, const Object& object) {
    Vec4 position(0, 0, 0, 1);
    // Applies each pose on the way up and stops short of the ancestor, whose own pose is left out.
    for (const Object* step = &object; step && step != &ancestor; step = step->Parent().Get()) {
        position = LocalMatrix(*step) * position;
    }
    return position;
}

/// Adds the outermost widgets at and below `object`; what they hold is taken to be inside them.
void Measure(const Object& object, const Mat4& parentToView, std::optional<Rect>& extent) {
    if (!object.IsActiveSelf() || object.IsDoomed()) return;
    const Mat4 toView = parentToView * LocalMatrix(object);
    // A widget with empty bounds is passed over, and its children are measured instead.
    if (const Ref<Widget> widget = object.Get<Widget>(); widget && !widget->Bounds().IsEmpty()) {
        const Rect bounds = widget->Bounds().Transformed(toView);
        extent = extent ? extent->Joined(bounds) : bounds;
        return;
    }
    for (const auto& child : object.OwnedChildren()) Measure(*child, toView, extent);
}

}  // namespace

QL_COMPONENT(ScrollView);

void ScrollView::Describe(Members& members) {
    QL_FIELDS(axis, padding, content_);
}

void ScrollView::ScrollToStart() {
    goal_ = nullptr;
    velocity_ = 0;
    rewinds_ = true;
    Rewind();
}

void ScrollView::GlideTo(Ref<Object> target, float strength) {
    goal_ = target;
    glideStrength_ = strength;
    velocity_ = 0;
}

float ScrollView::DistanceToCenter(const Object& target) const {
    // With the middle at 0 and the target at -150 the content has to move by 150.
    return Owner().Get<Widget>()->Bounds().Center()[Axis()] - PositionWithin(Owner(), target)[Axis()];
}

Ref<Object> ScrollView::Content() const {
    return content_ ? content_ : Owner().Child(0);
}

void ScrollView::Press(bool pressed) {
    if (pressed) {
        finger_ = Finger();
        // Stops coasting. A glide goes on until a drag clears its goal.
        velocity_ = 0;
        return;
    }
    finger_.reset();
    // A press that never became a drag centres nothing.
    if (!std::exchange(dragged_, false)) return;
    if (const auto centering = Centering()) centering->CenterOnNearest(velocity_);
}

void ScrollView::Drag() {
    if (!finger_) return;
    const float finger = Finger();
    // The finger's new place is stored as the distance is taken, so a second call at the same spot
    // adds nothing.
    float distance = finger - *std::exchange(finger_, finger);
    if (RestingRange().Clamp(Offset()) != Offset()) distance *= kGiveAtEnds;
    SetOffset(Offset() + distance);
    // Summed, as several drags may come before the next arranging turns them into a velocity.
    draggedThisFrame_ += distance;
    dragged_ = true;
    goal_ = nullptr;
}

void ScrollView::Wheel(float notches) {
    const float push = notches * kWheelSpeed * (axis == ScrollAxis::Vertical ? -1 : 1);
    if (const auto centering = Centering()) {
        // Further notches during a glide are ignored, so one turn of the wheel doesn't keep
        // changing the goal.
        if (!goal_) centering->CenterOnNearest(push);
    } else {
        velocity_ += push;
        goal_ = nullptr;
    }
}

void ScrollView::Arrange() {
    const float seconds = Time::RealDelta();
    // The flag starts out set, so the first arranging also puts the content at its beginning.
    if (std::exchange(rewinds_, false)) Rewind();
    if (dragged_) {
        // Smooths the speed: in a frame of 0.02 seconds the old velocity keeps about 61 percent. A
        // finger held still before the release lets it fade.
        if (seconds > 0) velocity_ = Lerp(draggedThisFrame_ / seconds, velocity_, Decay(kVelocityMemory, seconds));
    } else if (goal_) {
        Glide(seconds);
    } else if (velocity_ != 0 || Time::FrameCount() % kFramesBetweenIdleChecks == 0) {
        Coast(seconds);
    }
    draggedThisFrame_ = 0;
    shown_ = true;
}

void ScrollView::OnDisabled() {
    Arranger::OnDisabled();
    finger_.reset();
    // The goal is kept. With `shown_` off, a glide still pending jumps to its end when arranged
    // again.
    dragged_ = shown_ = false;
    velocity_ = 0;
}

Ref<CenterOnChild> ScrollView::Centering() const {
    const auto centering = Content()->Get<CenterOnChild>();
    return centering && centering->IsEnabled() ? centering : nullptr;
}

float ScrollView::Offset() const {
    return Content()->LocalPosition()[Axis()];
}

void ScrollView::SetOffset(float offset) {
    Vec3 position = Content()->LocalPosition();
    position[Axis()] = offset;
    Content()->SetLocalPosition(position);
}

float ScrollView::Finger() const {
    const float scale = Owner().WorldScale()[Axis()] * Root::ScreenSize().y / 2;
    // A view scaled to nothing reads 0, which avoids a division by zero.
    return scale == 0 ? 0 : Screen::Current().Finger()[Axis()] / scale;
}

ScrollView::Range ScrollView::RestingRange() const {
    if (Centering()) {
        // The ends are the offsets that centre the outermost active children, or 0 when there are
        // none.
        std::optional<Range> range;
        for (const auto& child : Content()->OwnedChildren()) {
            if (!child->IsActiveSelf()) continue;
            const float centered = Offset() + DistanceToCenter(*child);
            range = range ? Range{std::min(range->low, centered), std::max(range->high, centered)}
                          : Range{centered, centered};
        }
        return range.value_or(Range{});
    }
    std::optional<Rect> extent;
    Measure(*Content(), Mat4(1), extent);
    if (!extent) return {};
    const Rect view = Owner().Get<Widget>()->Bounds().Grown(Vec2(-padding));
    // With offset 0, a view from -100 to 100 and content from -200 to 100, a vertical view rests
    // between 0 and 100.
    const float low = Offset() + view.max[Axis()] - extent->max[Axis()];
    const float high = Offset() + view.min[Axis()] - extent->min[Axis()];
    // Content that is shorter than the view stays at the top, or the left.
    return axis == ScrollAxis::Vertical ? Range{low, std::max(low, high)} : Range{std::min(low, high), high};
}

void ScrollView::Rewind() {
    // Grids come first, because the range depends on where their cells are.
    for (const Ref<Grid> grid : Content()->GetAllInChildren<Grid>()) grid->Arrange();
    const Range range = RestingRange();
    SetOffset(axis == ScrollAxis::Vertical ? range.low : range.high);
}

void ScrollView::Glide(float seconds) {
    // Worked out anew in each frame, so the glide stays right when the content or the target
    // moves.
    const float end = RestingRange().Clamp(Offset() + DistanceToCenter(*goal_));
    // A view that has only just appeared starts out at its goal.
    const float rest = shown_ ? (Offset() - end) * Decay(glideStrength_, seconds) : 0;
    const bool arrived = std::abs(rest) < kArrived;
    SetOffset(arrived ? end : end + rest);
    if (arrived) goal_ = nullptr;
}

void ScrollView::Coast(float seconds) {
    const float offset = Offset() + velocity_ * seconds;
    const float inside = RestingRange().Clamp(offset);
    // Zero inside the range; past an end the excess shrinks and the velocity is braked harder.
    const float beyond = (offset - inside) * Decay(kReturnRate, seconds);
    velocity_ *= Decay(beyond != 0 ? kBrakingAtEnds : kFriction, seconds);
    const bool settled = std::abs(beyond) < kArrived;
    // Slow but still beyond an end, it creeps inwards at 8 units a second. A velocity of 0 would
    // leave the rest of the way to the idle checks.
    if (std::abs(velocity_) < kSlowest) velocity_ = settled ? 0 : std::copysign(kSlowest, -beyond);
    SetOffset(settled ? inside : inside + beyond);
}

}  // namespace ql
