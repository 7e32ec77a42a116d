#pragma once

#include <stdexcept>
#include <vector>

#include "framework/extras/KXUtilText.h"

/// Logging, assertions and timing. Whatever is logged as an error ends in the fatal popup.
namespace ql::KXUtil {

/// These two are silent in the shipped game.
template <class... Args>
void Log(std::string_view /*strMessage*/, const Args&...) {}
template <class... Args>
void LogWarning(std::string_view /*strMessage*/, const Args&...) {}

inline void Verify(bool /*condition*/) {}
template <class... Args>
void Verify(bool condition, std::string_view strMessage, const Args&... args) {
    if (!condition) ql::Log::Write(LogLevel::Error, Format(strMessage, args...));
}

template <class... Args>
void LogError(std::string_view strMessage, const Args&... args) {
    Verify(false, strMessage, args...);
}
template <class T, class... Args>
T ErrorReturn(T tReturnValue, std::string_view strMessage, const Args&... args) {
    LogError(strMessage, args...);
    return tReturnValue;
}
/// Only logs; nothing is sent.
void LogErrorToServer(int iErrorCode, std::string_view strMessage);

/// These throw when the condition is false. A plain text is logged as an error first, a formatted one as information.
void Assert(bool condition);
void Assert(bool condition, std::string_view log);
template <class First, class... Rest>
void Assert(bool condition, std::string_view strMessage, const First& first, const Rest&... rest) {
    if (!condition) ql::Log::Write(LogLevel::Info, Format(strMessage, first, rest...));
    Assert(condition);
}

template <class... Args>
std::invalid_argument GetExceptionMsg(std::string_view strMessage, const Args&... args) {
    return std::invalid_argument(Format(strMessage, args...));
}
/// The return addresses, innermost first.
std::vector<void*> GetCallStack();
/// Builds every template, and logs an error for each that can't be, such as one that names an unknown component.
void CheckMissingComponent();
inline void EditorPauseOfToggle(bool /*bToggle*/) {}

void ProfileStart();
/// Tells the start, the present and the time between them.
std::string ProfileCurrent();
void ProfileFinish();
void StartStopWatch();
std::chrono::steady_clock::duration StopStopWatch();

}  // namespace ql::KXUtil
