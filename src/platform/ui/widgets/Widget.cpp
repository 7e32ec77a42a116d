/*
 * Works out a widget's rectangle and touch area from its size and pivot, and puts widgets that
 * start outside any root under the lowest one.
 */
#include "platform/ui/widgets/Widget.h"

#include <algorithm>

#include "platform/scene/Members.h"
#include "platform/ui/controls/TouchListener.h"
#include "platform/ui/widgets/Root.h"

namespace ql {

QL_COMPONENT(Widget);

Vec2 ShareOf(Spot spot) {
    // Relies on the spots running row by row from the top left: Right is 5, which gives (2, 1) / 2
    // = (1, 0.5).
    const int index = static_cast<int>(spot);
    return Vec2(index % 3, 2 - index / 3) / 2.0f;
}

void Widget::Describe(Members& members) {
    QL_FIELDS(size_, color, pivot, depth, touch_, touchSize);
}

Rect Widget::Bounds() const {
    const Vec2 size = Size();
    const Vec2 corner = -size * ShareOf(pivot);
    return {corner, corner + size};
}

bool Widget::IsTouchable() const {
    if (touch_) return *touch_;
    return std::ranges::any_of(Owner().OwnedComponents(),
                               [](const auto& component) { return dynamic_cast<TouchListener*>(component.get()); });
}

Rect Widget::TouchBounds() const {
    const Rect bounds = Bounds();
    // Grows evenly around the centre, and only along a side shorter than `touchSize`.
    return Rect::Around(bounds.Center(), glm::max(bounds.Size(), touchSize));
}

void Widget::OnStart() {
    if (Owner().GetInParents<Root>()) return;
    // Moves the whole tree, not just this object, and keeps its local pose so that its numbers now
    // count in the root's units. Without a root it stays where it is.
    if (const Ref<Root> root = Root::Lowest()) Owner().Root()->SetParent(root->Owner(), Keep::LocalPose);
}

}  // namespace ql
