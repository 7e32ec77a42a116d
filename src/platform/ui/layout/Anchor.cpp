/*
 * Each Arrange finds the point to count from and moves the object by how far that point has
 * shifted since last time. With added_ at 50 and the object moved to 53, a new point of 60 puts it
 * at 63, so the shift of 3 survives.
 */
#include "platform/ui/layout/Anchor.h"

#include "platform/scene/Members.h"
#include "platform/ui/widgets/Root.h"

namespace ql {

QL_COMPONENT(Anchor);

void Anchor::Describe(Members& members) {
    QL_FIELDS(to, stretchX, stretchY, safe, added_);
}

void Anchor::Arrange() {
    const std::optional<Rect> frame = Frame();
    if (!frame) return;
    Vec2 point = frame->At(ShareOf(to));
    if (const Ref<Widget> widget = stretchX || stretchY ? Owner().Get<Widget>() : nullptr) {
        const Vec2 x = stretchX.value_or(Vec2(0));
        const Vec2 y = stretchY.value_or(Vec2(0));
        // Y grows upwards, so the bottom margin, y[1], goes to the minimum.
        const Rect stretched{frame->min + Vec2(x[0], y[1]), frame->max - Vec2(x[1], y[0])};
        const Vec2 pivot = stretched.At(ShareOf(widget->pivot));
        if (stretchX) widget->SetWidth(stretched.Size().x);
        if (stretchY) widget->SetHeight(stretched.Size().y);
        point = {stretchX ? pivot.x : point.x, stretchY ? pivot.y : point.y};
    }
    if (point == added_) return;
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(point - added_, 0));
    added_ = point;
}

std::optional<Rect> Anchor::Frame() const {
    // Starting from the parent keeps the object's own widget from being its frame.
    const Ref<Widget> above = Owner().Parent() ? Owner().Parent()->GetInParents<Widget>() : nullptr;
    if (!above) return std::nullopt;
    return safe && above.As<Root>() ? Root::SafeArea() : above->Bounds();
}

}  // namespace ql
