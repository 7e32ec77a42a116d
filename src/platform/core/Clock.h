#pragma once

#include <chrono>

namespace ql {

/// A moment in UTC.
using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;

/// The one source of time: it feeds game time, real time, the wall clock and the local back end.
class Clock {
public:
    virtual ~Clock() = default;

    /// Seconds from some fixed moment; never runs backwards.
    virtual double Steady() const = 0;
    virtual DateTime UtcNow() const = 0;
};

/// The machine's clock.
class SystemClock : public Clock {
public:
    double Steady() const override;
    DateTime UtcNow() const override;
};

/// A clock that moves only when told to.
class VirtualClock : public Clock {
public:
    explicit VirtualClock(DateTime start) : start_(start) {}

    void Advance(double seconds) { elapsed_ += seconds; }
    double Steady() const override { return elapsed_; }
    DateTime UtcNow() const override;

private:
    DateTime start_;
    double elapsed_ = 0;
};

}  // namespace ql
