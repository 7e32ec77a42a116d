/*
 * Passes each message to the listeners in turn, on the thread that logs it. Guarded surrounds each
 * call, so an exception from one listener becomes a message to the others and doesn't stop the
 * round.
 */
#include "platform/core/Log.h"

#include <algorithm>
#include <vector>

#include "platform/core/Global.h"

namespace ql {
namespace {

struct Stream {
    std::vector<Log::Listener> listeners;
    /// Listeners that are in the middle of a message.
    std::vector<Log::Listener> busy;
};

}  // namespace

void Log::Write(LogLevel level, const std::string& message) {
    Stream& stream = Global<Stream>();
    // Goes through a copy, since a listener may add or remove listeners while it runs.
    for (const Listener& listener : std::vector(stream.listeners)) {
        // Without this, a listener that logs or throws would be called again for its own message,
        // without end.
        if (std::ranges::count(stream.busy, listener)) continue;
        stream.busy.push_back(listener);
        Guarded([&] { listener(level, message); });
        stream.busy.pop_back();
    }
}

void Log::CurrentException(std::string_view where) {
    std::string message = "unknown exception";
    try {
        // Throws the current exception again to learn its type. With none being handled, this
        // would end the program.
        throw;
    } catch (const std::exception& error) {
        message = error.what();
    } catch (...) {
    }
    Write(LogLevel::Exception, where.empty() ? message : fmt::format("{} (in {})", message, where));
}

void Log::AddListener(Listener listener) {
    Global<Stream>().listeners.push_back(std::move(listener));
}

void Log::RemoveListener(const Listener& listener) {
    std::erase(Global<Stream>().listeners, listener);
}

}  // namespace ql
