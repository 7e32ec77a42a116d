#pragma once

#include "framework/ComponentSingleton.h"

namespace ql {

/// The scheduler: timers on the wall clock, which run on through a pause and across scenes, and per-frame actions.
/// An action whose target has died is skipped.
class KXCoroutineSGT : public ComponentSingleton<KXCoroutineSGT> {
public:
    /// Runs the action once, a frame and `fDelay` seconds from now.
    void WaitTime(Action pAction, float fDelay);
    /// Without an action, a plain wait in game time.
    ql::Routine InvokeToWaitTime(Action pAction, float fDelay);

    void Add_UpdateAction(Action _act);
    /// Removes one entry.
    void Del_UpdateAction(const Action& _act);

    // One-shot waits (extras/OneShotWaits.cpp)

    void NextUpdate(Action pAction);
    void NextFixed(Action pAction);
    /// At the end of this frame.
    void NextFrame(Action pAction);
    /// A request or other operation under way is the routine that carries it out.
    void WWW(Callback<bool> pAction, RoutineId pWWW);
    void Async(Callback<bool> pAction, RoutineId pAsync);
    void Routine(Action pAction, ql::Routine pRoutine);
    static ql::Routine InvokeToNextUpdate(Action pAction);
    static ql::Routine InvokeToNextFixed(Action pAction);
    static ql::Routine InvokeToNextFrame(Action pAction);
    static ql::Routine InvokeToWWW(Callback<bool> pAction, RoutineId pWWW) { return InvokeToAsync(pAction, pWWW); }
    static ql::Routine InvokeToAsync(Callback<bool> pAction, RoutineId pAsync);
    ql::Routine InvokeToRoutine(Action pAction, ql::Routine pRoutine);

private:
    struct WaitObject {
        DateTime alarmTime;
        Action pAction;

        /// True once it has fired.
        bool excute() const;
    };

    void OnInitialize() override;
    void OnUpdate() override;
    ql::Routine RunTimers();
    static ql::Routine InvokeAfter(Wait wait, Action pAction);

    std::vector<WaitObject> m_lWaitInvoke;
    std::vector<Action> list_Update;
};

}  // namespace ql
