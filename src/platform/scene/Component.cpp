/*
 * Carries a component through creation, running and destruction, calling its hooks through `Call`
 * so that an exception is logged and goes no further. `RefreshRunning` works out the running state
 * from three flags and acts only on a change. Routines and delayed calls are handed to `Schedule`
 * together with the component they belong to.
 */
#include "platform/scene/Component.h"

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/scene/Schedule.h"
#include "platform/scene/World.h"

namespace ql {

void Component::SetEnabled(bool enabled) {
    enabled_ = enabled;
    if (owner_) RefreshRunning();
}

void Component::Remove() {
    Global<World>().Doom(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
    if (!owner_->IsActive()) return nullptr;
    // `StopAllRoutines` raises the epoch, which outdates the routines started under the old
    // number.
    return Global<Schedule>().Start(*this, std::move(routine), routineEpoch_);
}

RoutineId Component::StartTask(Routine routine) {
    return Global<Schedule>().Start(*this, std::move(routine), std::nullopt);
}

void Component::StopRoutine(RoutineId routine) {
    Global<Schedule>().Stop(routine);
}

void Component::CallAfter(float seconds, Action action) {
    CallRepeating(seconds, 0, std::move(action));
}

void Component::CallRepeating(float firstAfter, float interval, Action action) {
    Global<Schedule>().AddCall(*this, firstAfter, interval, std::move(action));
}

void Component::CancelCalls(const Action& action) {
    Global<Schedule>().CancelCalls(*this, &action);
}

void Component::CancelAllCalls() {
    Global<Schedule>().CancelCalls(*this, nullptr);
}

void Component::ReportFailure() const {
    Log::CurrentException(TypeName(typeid(*this)) + " of " + owner_->Path());
}

void Component::CreateIfDue() {
    // On an inactive object the exchange isn't reached, so creation stays due. The flag is set
    // before the hook, so a nested call can't run it twice.
    if (owner_->IsActive() && !std::exchange(created_, true)) Call(&Component::OnCreated);
}

void Component::RefreshRunning() {
    const bool running = created_ && enabled_ && owner_->IsActive();
    // Stored before the hook runs, so a hook that switches the component sees the new state.
    if (std::exchange(running_, running) == running) return;
    if (running) Global<World>().Enlist(*this);
    Call(running ? &Component::OnEnabled : &Component::OnDisabled);
}

void Component::NotifyDestroyed() {
    if (created_ && !std::exchange(destroyed_, true)) Call(&Component::OnDestroyed);
}

}  // namespace ql
