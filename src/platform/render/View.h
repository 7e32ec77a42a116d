#pragma once

#include "platform/core/Math.h"

namespace ql {

/// What one pass of drawing looks through.
struct View {
    Mat4 worldToClip{1};
    Vec3 right{1, 0, 0};
    Vec3 up{0, 1, 0};
    Vec3 forward{0, 0, 1};
    Vec2 pixels{1, 1};  ///< the size of the viewport

    /// Whether any of a sphere may be on screen.
    bool Sees(const Vec3& center, float radius) const;
    /// How many pixels one world unit covers at `point`.
    float PixelsPerUnit(const Vec3& point) const;
};

}  // namespace ql
