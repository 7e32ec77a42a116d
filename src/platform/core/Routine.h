#pragma once

#include <coroutine>
#include <utility>

#include "platform/core/Ref.h"

namespace ql {

/// Names a started routine; tests false once it has ended or been stopped.
using RoutineId = Ref<Tracked>;

/// What a suspended routine waits for. Made by the functions at the end of this file.
struct Wait {
    enum class Kind { Frame, FixedStep, EndOfFrame, GameTime, RealTime, Routine };

    Kind kind = Kind::Frame;
    double seconds = 0;
    RoutineId routine;

    bool await_ready() const { return kind == Kind::Routine && !routine; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> handle) const {
        handle.promise().wait = *this;
    }
    void await_resume() const {}
};

/// A coroutine that a component runs across frames; see `Component::StartRoutine`.
///
/// Write routines as member functions with by-value parameters, never as lambdas. Keep temporaries with destructors
/// out of `co_await` expressions: GCC 12 destroys them twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to the next wait; false when the routine has ended. An error is logged, and ends it.
    bool Resume() {
        handle_.resume();
        return !handle_.done();
    }
    const Wait& Waiting() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;

    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

inline Wait NextFrame() {
    return {.kind = Wait::Kind::Frame};
}
inline Wait NextFixedStep() {
    return {.kind = Wait::Kind::FixedStep};
}
inline Wait EndOfFrame() {
    return {.kind = Wait::Kind::EndOfFrame};
}
/// Game time, which stands still in a pause.
inline Wait Seconds(double seconds) {
    return {.kind = Wait::Kind::GameTime, .seconds = seconds};
}
inline Wait RealTime(double milliseconds) {
    return {.kind = Wait::Kind::RealTime, .seconds = milliseconds / 1000};
}
/// Start the other routine in a statement of its own, then wait for its id.
inline Wait EndOf(RoutineId routine) {
    return {.kind = Wait::Kind::Routine, .routine = routine};
}

}  // namespace ql
