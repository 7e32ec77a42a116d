#pragma once

#include <limits>

namespace ql {

/// Cuts toward zero. Values beyond `int` stop at its limits and a NaN gives 0, where a cast would be undefined.
constexpr int Truncate(float value) {
    constexpr float kLimit = 2147483648.0f;
    if (value != value) return 0;
    if (value >= kLimit) return std::numeric_limits<int>::max();
    if (value <= -kLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

/// The factors multiplied in `float` from left to right, then truncated: `TruncatedProduct(damage, 1 + bonus)`.
template <class... Factors>
constexpr int TruncatedProduct(Factors... factors) {
    return Truncate((... * static_cast<float>(factors)));
}

}  // namespace ql
