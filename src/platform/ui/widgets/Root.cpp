/*
 * Maps screen pixels to UI units and keeps the list of enabled roots in the current Screen, which
 * Lowest searches.
 */
#include "platform/ui/widgets/Root.h"

#include <algorithm>

#include "platform/device/Device.h"
#include "platform/scene/Members.h"
#include "platform/ui/Screen.h"

namespace ql {

QL_COMPONENT(Root);

Vec2 Root::ScreenSize() {
    return Device::Current().screenSize / PixelsPerUnit();
}

float Root::PixelsPerUnit() {
    const Vec2 pixels = Device::Current().screenSize;
    // The tighter side decides, so the whole design area fits: 1080 x 2400 pixels give min(1.5,
    // 1.875) = 1.5, and a screen of 720 x 1600 units.
    return std::min(pixels.x / kDesignWidth, pixels.y / kDesignHeight);
}

Rect Root::SafeArea() {
    const Rect pixels = Device::Current().SafeArea();
    return {ToUnits(pixels.min), ToUnits(pixels.max)};
}

Vec2 Root::ToUnits(Vec2 pixels) {
    return (pixels - Device::Current().screenSize / 2.0f) / PixelsPerUnit();
}

Ref<Root> Root::Lowest() {
    const std::vector<Ref<Root>>& roots = Screen::Current().roots_;
    // Among equal depths the first in the list wins, which is the one enabled earliest.
    const auto lowest = std::ranges::min_element(roots, {}, [](Ref<Root> root) { return root->depth; });
    return lowest == roots.end() ? nullptr : *lowest;
}

Vec3 Root::TouchPoint() const {
    return Owner().PointToWorld({Screen::Current().Finger(), 0});
}

void Root::FitScale() {
    const Ref<Object> parent = Owner().Parent();
    const float inherited = parent ? parent->WorldScale().y : 1;
    // No local scale could make up for a parent scaled to 0, and the division below would fail.
    if (inherited == 0) return;
    // Dividing by the parent's scale cancels it: 1600 units under a parent of scale 2 give
    // 0.000625.
    const Vec3 scale(2 / ScreenSize().y / inherited);
    if (Owner().LocalScale() != scale) Owner().SetLocalScale(scale);
}

void Root::OnEnabled() {
    Screen::Current().roots_.push_back(this);
    FitScale();
}

void Root::OnDisabled() {
    std::erase(Screen::Current().roots_, Ref(this));
}

}  // namespace ql
