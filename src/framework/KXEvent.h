#pragma once

#include <vector>

#include "platform/core/Action.h"

namespace ql {

struct EventArgs {
    virtual ~EventArgs() = default;
};

/// Event arguments that carry one value.
template <class T>
class KXEventParam : public EventArgs {
public:
    explicit KXEventParam(T data) : epData(std::move(data)) {}

    const T& GetData() const { return epData; }

private:
    T epData;
};

/// Takes the sender, and the arguments or null.
using EventHandler = Callback<Tracked*, const EventArgs*>;

/// A list of observers, called in the order in which they were added.
class KXEvent {
public:
    KXEvent() = default;
    explicit KXEvent(EventHandler pObserver) { Add(std::move(pObserver), false); }

    /// Refuses a method that is already there: for any object, or with `bCheckInstance` only for the same one.
    void Add(EventHandler pObserver, bool bCheckInstance);
    void Del(const EventHandler& pObserver) { std::erase(Handler, pObserver); }
    void Clear() { Handler.clear(); }
    bool IsAddEvent() const { return !Handler.empty(); }
    bool IsAddEvent(const EventHandler& pObserver) const;

    void CallBack(Tracked* pSender, const EventArgs* pArgs = nullptr) const;
    template <class T>
    requires(!std::is_convertible_v<T, const EventArgs*>) void CallBack(Tracked* pSender, const T& pArgs) const {
        const KXEventParam<T> param(pArgs);
        CallBack(pSender, &param);
    }

private:
    std::vector<EventHandler> Handler;
};

}  // namespace ql
