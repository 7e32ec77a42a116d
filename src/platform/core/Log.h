#pragma once

#include <fmt/core.h>

#include <string>

#include "platform/core/Action.h"

namespace ql {

enum class LogLevel { Info, Warning, Error, Exception };

/// The log stream. Every message goes to each listener; what a listener itself logs is not passed on again to it.
class Log {
public:
    using Listener = Callback<LogLevel, const std::string&>;

    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
    }
    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
    }
    static void Write(LogLevel level, const std::string& message);
    /// Logs the exception being handled; `where` names the code that was running.
    static void CurrentException(std::string_view where = {});

    static void AddListener(Listener listener);
    static void RemoveListener(const Listener& listener);
};

/// Runs `function`, and sends anything that it throws to the log stream.
template <class Function>
void Guarded(Function&& function) {
    try {
        function();
    } catch (...) {
        Log::CurrentException();
    }
}

}  // namespace ql
