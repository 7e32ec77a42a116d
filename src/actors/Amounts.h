#pragma once

#include <algorithm>
#include <cstdint>

#include "data/records/Truncate.h"

namespace ql {

// Damage, heals and rewards are whole numbers that stop at the limits of `int`.

constexpr int SaturatedSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

/// The amount and a truncated share of it.
constexpr int RaisedBy(int amount, float share) {
    return SaturatedSum(amount, TruncatedProduct(amount, share));
}

constexpr int LoweredBy(int amount, float share) {
    return RaisedBy(amount, -share);
}

}  // namespace ql
