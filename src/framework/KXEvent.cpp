/*
 * Keeps an event's observers, refusing empty and repeated ones, and calls them in order.
 */
#include "framework/KXEvent.h"

#include <algorithm>

namespace ql {

void KXEvent::Add(EventHandler pObserver, bool bCheckInstance) {
    const bool known =
        bCheckInstance ? IsAddEvent(pObserver) : std::ranges::count(Handler, pObserver.Method(), &EventHandler::Method);
    if (pObserver && !known) Handler.push_back(std::move(pObserver));
}

bool KXEvent::IsAddEvent(const EventHandler& pObserver) const {
    return std::ranges::count(Handler, pObserver);
}

void KXEvent::CallBack(Tracked* pSender, const EventArgs* pArgs) const {
    // Runs over a copy, so a handler may add or remove observers; the change takes effect from the
    // next call.
    for (const EventHandler& handler : std::vector(Handler)) handler(pSender, pArgs);
}

}  // namespace ql
