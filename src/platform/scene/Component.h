#pragma once

#include "platform/core/Action.h"
#include "platform/core/Routine.h"
#include "platform/scene/Object.h"

namespace ql {

class Collider;
class Members;

/// A behaviour attached to an object, which calls its hooks. What a hook throws is logged, and the frame goes on.
///
/// Its fields are filled, and all objects of its template or scene exist, before `OnCreated`; that runs when the
/// object is first active. Then come `OnEnabled` and, before the first step or update, `OnStart`.
class Component : public Tracked {
public:
    /// Lists the fields that templates fill and clones copy, and the handlers that buttons and clips may call.
    /// See Members.h.
    virtual void Describe(Members&) {}

    Object& Owner() const { return *owner_; }

    /// The component's own switch.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled, on an active object.
    bool IsRunning() const { return running_; }
    /// Takes this component off its object at the end of the frame.
    void Remove();

    /// Runs the routine up to its first wait. It is dropped when the object is deactivated or destroyed, and doesn't
    /// start on an inactive one.
    RoutineId StartRoutine(Routine routine);
    /// The same for an asynchronous wait, which goes on while the object is inactive and ends only with it.
    RoutineId StartTask(Routine routine);
    void StopRoutine(RoutineId routine);
    /// Leaves tasks running.
    void StopAllRoutines() { ++routineEpoch_; }

    /// Delayed calls count game time, go on while the object is inactive, and end with the component.
    void CallAfter(float seconds, Action action);
    void CallRepeating(float firstAfter, float interval, Action action);
    void CancelCalls(const Action& action);
    void CancelAllCalls();

protected:
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only for a component that was created. `Ref`s to it still hold during the call.
    virtual void OnDestroyed() {}
    /// The game went to the background, or came back.
    virtual void OnBackground(bool /*inBackground*/) {}
    virtual void OnQuit() {}

private:
    friend class Object;
    friend class Physics;
    friend class Schedule;
    friend class Templates;
    friend class World;

    /// The hooks that are called over and over.
    enum Hook : uint8_t { kFixedStep = 1, kUpdate = 2, kLateUpdate = 4, kEnter = 8, kStay = 16, kExit = 32 };

    // Override these like the others. They are private because each default strikes itself off `wanted_`,
    // which is how a component that doesn't need a hook comes to cost nothing.
    virtual void OnFixedStep() { wanted_ &= ~kFixedStep; }
    virtual void OnUpdate() { wanted_ &= ~kUpdate; }
    virtual void OnLateUpdate() { wanted_ &= ~kLateUpdate; }
    virtual void OnTriggerEnter(Collider& /*other*/) { wanted_ &= ~kEnter; }
    virtual void OnTriggerStay(Collider& /*other*/) { wanted_ &= ~kStay; }
    virtual void OnTriggerExit(Collider& /*other*/) { wanted_ &= ~kExit; }

    template <class... Parameters, class... Args>
    void Call(void (Component::*hook)(Parameters...), Args&&... args) {
        try {
            (this->*hook)(std::forward<Args>(args)...);
        } catch (...) {
            ReportFailure();
        }
    }
    void ReportFailure() const;
    void CreateIfDue();
    void RefreshRunning();
    void NotifyDestroyed();

    Object* owner_ = nullptr;
    uint32_t routineEpoch_ = 0;
    uint8_t wanted_ = 0xff;
    /// The hooks in whose lists of the `World` this component stands.
    uint8_t listed_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroyed_ = false;
};

}  // namespace ql
