#pragma once

#include "platform/core/Clock.h"

namespace ql {

/// How energy comes back by itself.
struct EnergyRechargeInfo {
    int maximum = 0;
    DateTime nextPointTime{};
    int secondsPerPoint = 0;
};

}  // namespace ql
