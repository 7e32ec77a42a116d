#pragma once

#include "platform/core/Math.h"

/// With `bYZero`, heights don't count.
namespace ql::KXMath {

/// A unit vector, or zero between points that all but coincide.
inline Vec3 GetDirection(Vec3 vFrom, Vec3 vTo, bool bYZero) {
    return Normalized(bYZero ? WithY(vTo - vFrom, 0) : vTo - vFrom);
}

inline float VectorLen(Vec3 vFrom, Vec3 vTo, bool bYZero) {
    return glm::length(bYZero ? WithY(vTo - vFrom, 0) : vTo - vFrom);
}

}  // namespace ql::KXMath

namespace ql {

/// `direction` turned about the vertical; 90 degrees takes forward to right.
inline Vec3 Yawed(Vec3 direction, float degrees) {
    return TurnAbout(kUp, degrees) * direction;
}

}  // namespace ql
