#pragma once

#include "framework/ComponentSingleton.h"
#include "framework/KXEvent.h"

namespace ql {

/// Packs and unpacks event arguments, and sends an event to a single observer.
class KXEventSGT : public ComponentSingleton<KXEventSGT> {
public:
    template <class T>
    KXEventParam<T> PackArgs(T pArgs) const {
        return KXEventParam<T>(std::move(pArgs));
    }
    /// Zero for no arguments; throws for those of another type.
    template <class T>
    T GetArgs(const EventArgs* pArgs) const {
        return pArgs ? dynamic_cast<const KXEventParam<T>&>(*pArgs).GetData() : T{};
    }
    /// With one value, or none.
    template <class... T>
    void SendEvent(const EventHandler& pObserver, const T&... pArgs) {
        if (!pObserver) return;
        pEvent = KXEvent(pObserver);
        pEvent.CallBack(this, pArgs...);
    }

private:
    KXEvent pEvent;
};

}  // namespace ql
