/*
 * Runs an action once when some wait is over. The public calls do nothing for an empty action, and
 * otherwise start the matching InvokeTo routine. Those defined here all end in InvokeAfter, which
 * awaits and then calls.
 */
#include "framework/KXCoroutineSGT.h"

namespace ql {

// Takes its parameters by value because the coroutine outlives the call that made it.
Routine KXCoroutineSGT::InvokeAfter(Wait wait, Action pAction) {
    co_await wait;
    pAction();
}

Routine KXCoroutineSGT::InvokeToNextUpdate(Action pAction) {
    return InvokeAfter(ql::NextFrame(), pAction);
}

Routine KXCoroutineSGT::InvokeToNextFixed(Action pAction) {
    return InvokeAfter(NextFixedStep(), pAction);
}

Routine KXCoroutineSGT::InvokeToNextFrame(Action pAction) {
    return InvokeAfter(EndOfFrame(), pAction);
}

Routine KXCoroutineSGT::InvokeToAsync(Callback<bool> pAction, RoutineId pAsync) {
    // The action gets true whenever the routine ends; its outcome isn't looked at.
    return InvokeAfter(EndOf(pAsync), [pAction] { pAction(true); });
}

Routine KXCoroutineSGT::InvokeToRoutine(Action pAction, ql::Routine pRoutine) {
    // The given routine starts as soon as this is called, before the wait for its end begins.
    return InvokeAfter(EndOf(StartRoutine(std::move(pRoutine))), pAction);
}

void KXCoroutineSGT::NextUpdate(Action pAction) {
    if (pAction) StartRoutine(InvokeToNextUpdate(pAction));
}

void KXCoroutineSGT::NextFixed(Action pAction) {
    if (pAction) StartRoutine(InvokeToNextFixed(pAction));
}

void KXCoroutineSGT::NextFrame(Action pAction) {
    if (pAction) StartRoutine(InvokeToNextFrame(pAction));
}

void KXCoroutineSGT::WWW(Callback<bool> pAction, RoutineId pWWW) {
    if (pAction) StartRoutine(InvokeToWWW(pAction, pWWW));
}

void KXCoroutineSGT::Async(Callback<bool> pAction, RoutineId pAsync) {
    if (pAction) StartRoutine(InvokeToAsync(pAction, pAsync));
}

void KXCoroutineSGT::Routine(Action pAction, ql::Routine pRoutine) {
    if (pAction) StartRoutine(InvokeToRoutine(pAction, std::move(pRoutine)));
}

}  // namespace ql
