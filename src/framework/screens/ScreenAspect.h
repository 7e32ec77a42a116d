#pragma once

#include "platform/device/Device.h"
#include "platform/ui/widgets/Root.h"

namespace ql {

/// How much taller the screen is than 16:9, as a factor.
inline float AspectFactor() {
    const Vec2 screen = Device::Current().screenSize;
    return screen.y / screen.x / 1.7777778f;
}

/// The same with a little to spare, for what must reach the screen's edge.
inline float PaddedAspectFactor() {
    return AspectFactor() * 1.015f;
}

/// How many UI units of the screen's height a notch and the system's bars take.
inline float UnsafeHeight() {
    const Device& device = Device::Current();
    const float share = (device.screenSize.y - device.SafeArea().Size().y) / device.screenSize.y;
    return PaddedAspectFactor() * Root::kDesignHeight * share;
}

}  // namespace ql
