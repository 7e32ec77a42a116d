#pragma once

#include "platform/device/Device.h"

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

}  // namespace ql
