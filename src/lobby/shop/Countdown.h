#pragma once

#include <string>

#include "platform/core/Clock.h"

namespace ql {

/// What is left until a moment by the server's clock, split into its parts; all zero once it has passed.
struct Countdown {
    explicit Countdown(DateTime until);

    /// "01:02:03", without the days.
    std::string ClockText() const;

    bool running = false;
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
};

}  // namespace ql
