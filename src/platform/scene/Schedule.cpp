/*
 * Keeps routines and delayed calls in two lists and runs each in the order of adding. Start takes
 * a routine to its first wait; ResumeRoutines then continues those whose wait is over at the given
 * moment, and RunDueCalls makes the calls whose time has come. Stopping and cancelling only mark
 * an entry as ended; Sweep alone removes entries, so it must not run while a pass walks the lists.
 */
#include "platform/scene/Schedule.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

/// Delays are given as floats; this keeps their rounding from costing a frame.
constexpr double kSlack = 1e-6;

}  // namespace

/// A started routine. It is alive for as long as it may still go on.
class Schedule::Running : public Tracked {
public:
    Running(Component& owner, Routine routine, std::optional<uint32_t> epoch)
        : owner_(owner), routine_(std::move(routine)), epoch_(epoch) {}

    void Stop() { Retire(); }

    // An epoch ties the routine to its owner's counter: one started with 3 ends here once
    // routineEpoch_ is 4.
    bool GoesOn() {
        if (!owner_ || (epoch_ && *epoch_ != owner_->routineEpoch_)) Stop();
        return IsAlive();
    }

    void Resume() {
        if (!routine_.Resume()) return Stop();
        const Wait& wait = routine_.Waiting();
        // Counted from now: a wait of 0.5 begun at game time 10 is due at 10.499999.
        due_ = wait.seconds - kSlack + (wait.kind == Wait::Kind::RealTime ? Time::Real() : Time::Game());
        frame_ = Time::FrameCount();
    }

    bool IsDue(Moment moment) const {
        const Wait& wait = routine_.Waiting();
        // Keeps a wait of 0 seconds from going on twice in one frame.
        const bool laterFrame = moment == Moment::Frame && Time::FrameCount() > frame_;
        switch (wait.kind) {
            case Wait::Kind::FixedStep: return moment == Moment::FixedStep;
            case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
            case Wait::Kind::Frame: return laterFrame;
            case Wait::Kind::GameTime: return laterFrame && Time::Game() >= due_;
            case Wait::Kind::RealTime: return laterFrame && Time::Real() >= due_;
            // Needs no later frame: the reference empties when the awaited routine ends, so the
            // waiting one can go on in the same pass.
            case Wait::Kind::Routine: return moment == Moment::Frame && !wait.routine;
        }
        return false;
    }

private:
    Ref<Component> owner_;
    Routine routine_;
    std::optional<uint32_t> epoch_;
    double due_ = 0;
    int64_t frame_ = 0;
};

Schedule::Schedule() = default;

Schedule::~Schedule() = default;

RoutineId Schedule::Start(Component& owner, Routine routine, std::optional<uint32_t> epoch) {
    Running& running = *routines_.emplace_back(std::make_unique<Running>(owner, std::move(routine), epoch));
    running.Resume();
    return running;
}

void Schedule::Stop(RoutineId routine) {
    if (const auto running = routine.As<Running>()) running->Stop();
}

void Schedule::ResumeRoutines(Moment moment) {
    // The count is fixed first, so routines started during the pass wait for the next one.
    for (size_t i = 0, count = routines_.size(); i < count; ++i) {
        Running& running = *routines_[i];
        if (running.GoesOn() && running.IsDue(moment)) running.Resume();
    }
}

void Schedule::AddCall(Component& owner, float delay, float interval, Action action) {
    calls_.push_back({owner, Time::Game() + delay - kSlack, interval, std::move(action)});
}

void Schedule::CancelCalls(const Component& owner, const Action* action) {
    for (DelayedCall& call : calls_) {
        if (call.owner.Get() == &owner && (!action || call.action == *action)) call.owner = nullptr;
    }
}

void Schedule::RunDueCalls() {
    for (size_t i = 0, count = calls_.size(); i < count; ++i) {
        DelayedCall& call = calls_[i];
        if (!call.owner || call.due > Time::Game()) continue;
        // Counted from the due time, not from now, so late frames add no drift: due at 1.0 with
        // interval 0.5 and run at 1.2, it is next due at 1.5.
        call.due += call.interval;
        if (call.interval <= 0) call.owner = nullptr;
        // Runs a copy, because the action may add calls and so move the vector's storage, `call`
        // included.
        Guarded(Action(call.action));
    }
}

void Schedule::Sweep() {
    std::erase_if(routines_, [](const auto& running) { return !running->GoesOn(); });
    std::erase_if(calls_, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace ql
