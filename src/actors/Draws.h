#pragma once

#include <span>

#include "framework/KXMath.h"
#include "framework/KXUtil.h"

namespace ql {

// Random draws that fights share.

/// From `min` up to but not including `limit`; `min` when there is nothing between.
inline int RandomBelow(int min, int limit) {
    return limit > min ? KXUtil::RandomRange(min, limit - 1) : min;
}

template <class T>
const T& RandomEntry(const std::vector<T>& entries) {
    return entries.at(RandomBelow(0, static_cast<int>(entries.size())));
}

/// `direction` turned either way by a whole number of degrees, at most `spread`.
inline Vec3 Scattered(Vec3 direction, int spread) {
    return Yawed(direction, static_cast<float>(KXUtil::RandomRange(-spread, spread)));
}

inline Vec3 RandomHeading() {
    return Yawed(kForward, static_cast<float>(KXUtil::RandomRange(0, 359)));
}

}  // namespace ql
