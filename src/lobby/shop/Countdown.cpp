/*
 * Splits the time until a moment into days and a clock below 24 hours: 90,061 seconds left give 1
 * day and "01:01:01".
 */
#include "lobby/shop/Countdown.h"

#include "server/ServerInfo.h"

namespace ql {

Countdown::Countdown(DateTime until) {
    const std::chrono::milliseconds left = until - ServerInfo::ServerTime();
    running = left.count() > 0;
    // All parts keep their zero defaults, so a moment in the past never shows negative numbers.
    if (!running) return;
    const auto wholeDays = std::chrono::floor<std::chrono::days>(left);
    const std::chrono::hh_mm_ss rest(left - wholeDays);
    days = wholeDays.count();
    hours = rest.hours().count();
    minutes = rest.minutes().count();
    seconds = rest.seconds().count();
}

std::string Countdown::ClockText() const {
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

}  // namespace ql
