/*
 * Holds the assertions, the template check and two separate timers. Both timers keep their state
 * in one shared Timing, so a new start replaces the earlier one for every caller. ProfileStart
 * must come before ProfileCurrent, which reports against the stored start until ProfileFinish
 * clears it.
 */
#include "framework/extras/KXUtilDiagnostics.h"

#include <execinfo.h>
#include <fmt/chrono.h>

#include "platform/core/Assets.h"
#include "platform/core/DateText.h"
#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/Templates.h"

namespace ql::KXUtil {
namespace {

struct Timing {
    std::optional<DateTime> startTime;
    DateTime::duration durationTime{};
    std::chrono::steady_clock::time_point m_cStopwatch;
};

std::string Dotted(DateTime time) {
    // The text is in local time and whole seconds, while the elapsed time is taken from the
    // unrounded values.
    return fmt::format("{:%Y.%m.%d.%H.%M.%S}", fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

}  // namespace

void LogErrorToServer(int iErrorCode, std::string_view strMessage) {
    constexpr int kTimedOut = 5;
    // The code matters only when it is 5 and the message is empty: a fixed text then says that
    // time ran out. In other cases the message is logged as it came.
    LogError(strMessage.empty() && iErrorCode == kTimedOut ? "시간이 초과되었습니다. 다시 시도해주세요." : strMessage);
}

void Assert(bool condition) {
    if (!condition) throw std::logic_error("an assertion failed");
}

void Assert(bool condition, std::string_view log) {
    Verify(condition, log);
    Assert(condition);
}

std::vector<void*> GetCallStack() {
    constexpr int kDeepest = 128;
    std::vector<void*> frames(kDeepest);
    // backtrace returns how many entries it filled, so the unused rest is cut off. A stack deeper
    // than 128 loses its outermost calls.
    frames.resize(backtrace(frames.data(), kDeepest));
    return frames;
}

void CheckMissingComponent() {
    // Each load is guarded by itself, so that one bad template doesn't end the check.
    for (const std::string& path : Assets::List("templates")) Guarded([&path] { Templates::Load(path); });
}

void ProfileStart() {
    Global<Timing>().startTime = Time::UtcNow();
}

std::string ProfileCurrent() {
    Timing& timing = Global<Timing>();
    // Logs and throws when no start is stored.
    Assert(timing.startTime.has_value(), "call profilestart first");
    const DateTime now = Time::UtcNow();
    timing.durationTime = now - *timing.startTime;
    return fmt::format("시작 : {}\n현재 : {}\n걸린시간 : {}", Dotted(*timing.startTime), Dotted(now),
                       FormatDuration(timing.durationTime));
}

void ProfileFinish() {
    Global<Timing>().startTime.reset();
}

// The stopwatch times code, so it reads the machine's clock and not the game's.
void StartStopWatch() {
    Global<Timing>().m_cStopwatch = std::chrono::steady_clock::now();
}

std::chrono::steady_clock::duration StopStopWatch() {
    // Nothing is stopped: repeated calls each measure from the last StartStopWatch.
    return std::chrono::steady_clock::now() - Global<Timing>().m_cStopwatch;
}

}  // namespace ql::KXUtil
