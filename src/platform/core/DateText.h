#pragma once

#include <string>
#include <string_view>

#include "platform/core/Clock.h"

namespace ql {

/// "2020-03-01T09:30:00.250Z".
std::string FormatDate(DateTime time);
/// "01:02:03.004": the hours within a day, minutes, seconds and milliseconds.
std::string FormatDuration(std::chrono::milliseconds duration);
/// Reads an ISO 8601 date, with or without a time of day. One without a zone is in the machine's local time.
/// Throws on anything else.
DateTime ParseDate(std::string_view text);
/// 00:00 UTC of that day. Throws when there is no such day.
DateTime Midnight(int year, int month, int day);
/// 00:00 UTC of the day on which `time` falls.
inline DateTime StartOfDay(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

}  // namespace ql
