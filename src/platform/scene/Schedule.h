#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace ql {

/// Every component's routines and delayed calls, in the order in which they began. Internal to the platform.
class Schedule {
public:
    /// When in the frame the routines are looked at.
    enum class Moment { FixedStep, Frame, EndOfFrame };

    Schedule();
    ~Schedule();

    /// A routine with an `epoch` lasts until its owner's changes.
    RoutineId Start(Component& owner, Routine routine, std::optional<uint32_t> epoch);
    void Stop(RoutineId routine);
    void ResumeRoutines(Moment moment);

    /// An interval of 0 calls once.
    void AddCall(Component& owner, float delay, float interval, Action action);
    /// No action stands for all of them.
    void CancelCalls(const Component& owner, const Action* action);
    void RunDueCalls();

    /// Frees what has ended or lost its owner.
    void Sweep();

private:
    class Running;
    struct DelayedCall {
        Ref<Component> owner;
        double due;
        float interval;
        Action action;
    };

    std::vector<std::unique_ptr<Running>> routines_;
    std::vector<DelayedCall> calls_;
};

}  // namespace ql
