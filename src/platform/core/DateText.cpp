/*
 * Turns instants and durations into text, and ISO 8601 text back into instants. ParseDate matches
 * the whole text against one pattern, builds the wall time on top of Midnight, which rejects days
 * that don't exist, and then takes off the given offset or leaves the conversion from local time
 * to the C library.
 */
#include "platform/core/DateText.h"

#include <fmt/chrono.h>

#include <ctime>
#include <regex>
#include <stdexcept>

#include "platform/core/Strings.h"

namespace ql {
namespace {

using namespace std::chrono;

/// The instant at which the machine's own clocks show `wallTime`.
DateTime FromLocalTime(DateTime wallTime) {
    const auto whole = floor<seconds>(wallTime);
    // gmtime only splits the wall time into fields here; mktime then reads those same fields as
    // local time.
    std::tm fields = fmt::gmtime(whole.time_since_epoch().count());
    // A negative value makes mktime work out for itself whether summer time applies on that date.
    fields.tm_isdst = -1;
    // mktime knows whole seconds only, so the milliseconds are put back afterwards.
    return sys_seconds(seconds(std::mktime(&fields))) + (wallTime - whole);
}

}  // namespace

std::string FormatDate(DateTime time) {
    // Rounding down keeps the remainder positive before 1970 too: -0.25 s becomes -1 s and 750 ms.
    const auto whole = floor<seconds>(time);
    return fmt::format("{:%FT%T}.{:03}Z", fmt::gmtime(whole.time_since_epoch().count()), (time - whole).count());
}

std::string FormatDuration(milliseconds duration) {
    // Whole days are dropped, so 25 hours give "01:00:00.000".
    const hh_mm_ss parts(duration % days(1));
    return fmt::format("{:02}:{:02}:{:02}.{:03}", parts.hours().count(), parts.minutes().count(),
                       parts.seconds().count(), parts.subseconds().count());
}

DateTime ParseDate(std::string_view text) {
    enum Group { kYear = 1, kMonth, kDay, kHour, kMinute, kSecond, kFraction, kZone, kSign, kZoneHour, kZoneMinute };
    static const std::regex pattern(R"((\d{4})-(\d\d)-(\d\d))"
                                    R"((?:[T ]([01]\d|2[0-3]):([0-5]\d):([0-5]\d)(?:\.(\d{1,9}))?)?)"
                                    R"((Z|([+-])(\d\d):?(\d\d))?)");
    std::match_results<std::string_view::const_iterator> match;
    if (!std::regex_match(text.begin(), text.end(), match, pattern)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a date", text));
    }
    // A part that is absent counts as 0, so a date alone means midnight.
    const auto number = [&match](Group group) { return match[group].matched ? Parse<int>(match.str(group)) : 0; };
    // The fraction is padded with zeros and cut to three digits: "5" gives 500 ms, "123456" gives
    // 123 ms, and none gives 0.
    const DateTime wallTime = Midnight(number(kYear), number(kMonth), number(kDay)) + hours(number(kHour)) +
                              minutes(number(kMinute)) + seconds(number(kSecond)) +
                              milliseconds(Parse<int>((match.str(kFraction) + "000").substr(0, 3)));
    if (!match[kZone].matched) return FromLocalTime(wallTime);
    const minutes offset = hours(number(kZoneHour)) + minutes(number(kZoneMinute));
    // A zone ahead of UTC is subtracted: 09:30+02:00 is 07:30 UTC. "Z" has no sign or digits, so
    // its offset is 0.
    return match[kSign] == "-" ? wallTime + offset : wallTime - offset;
}

DateTime Midnight(int year, int month, int day) {
    const year_month_day date = std::chrono::year(year) / month / day;
    // The parts can each look right and still name no day, such as 30 February.
    if (!date.ok()) throw std::invalid_argument(fmt::format("{}.{}.{} is not a day", year, month, day));
    return sys_days(date);
}

}  // namespace ql
