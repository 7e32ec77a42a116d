#include "framework/KXCoroutineSGT.h"

#include <algorithm>

namespace ql {

bool KXCoroutineSGT::WaitObject::excute() const {
    if (alarmTime > Time::UtcNow()) return false;
    // A timer that throws must not stop the others: the fatal popup's own button is one of them.
    Guarded(pAction);
    return true;
}

void KXCoroutineSGT::OnInitialize() {
    SetDontDestroy();
    StartRoutine(RunTimers());
}

void KXCoroutineSGT::WaitTime(Action pAction, float fDelay) {
    if (pAction) StartRoutine(InvokeToWaitTime(std::move(pAction), fDelay));
}

Routine KXCoroutineSGT::InvokeToWaitTime(Action pAction, float fDelay) {
    if (!pAction) {
        co_await Seconds(fDelay);
        co_return;
    }
    co_await ql::NextFrame();
    m_lWaitInvoke.push_back({Time::UtcNow() + std::chrono::milliseconds(std::lround(fDelay * 1000)), pAction});
}

// Records are added only by routines, in a later frame than the one that armed them, so never during this pass.
Routine KXCoroutineSGT::RunTimers() {
    for (;;) {
        co_await ql::NextFrame();
        std::erase_if(m_lWaitInvoke, [](const WaitObject& timer) { return timer.excute(); });
    }
}

void KXCoroutineSGT::Add_UpdateAction(Action _act) {
    if (_act) list_Update.push_back(std::move(_act));
}

void KXCoroutineSGT::Del_UpdateAction(const Action& _act) {
    if (const auto entry = std::ranges::find(list_Update, _act); entry != list_Update.end()) list_Update.erase(entry);
}

void KXCoroutineSGT::OnUpdate() {
    std::erase_if(list_Update, [](const Action& action) { return action.IsTargetDead(); });
    for (size_t i = 0; i < list_Update.size(); ++i) list_Update[i]();
}

}  // namespace ql
