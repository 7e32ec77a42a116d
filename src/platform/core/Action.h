#pragma once

#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>

#include "platform/core/Ref.h"

namespace ql {

/// The bytes of a function or member pointer: enough to tell two methods apart.
using MethodId = std::array<std::uintptr_t, 2>;

namespace detail {

template <class Pointer>
MethodId IdOf(Pointer pointer) {
    static_assert(sizeof pointer <= sizeof(MethodId));
    MethodId id{};
    std::memcpy(id.data(), &pointer, sizeof pointer);
    return id;
}

/// What `Bind` returns; converts to any `Callback` whose arguments the method accepts.
template <class Invoker>
struct BoundMethod {
    Ref<Tracked> target;
    MethodId method;
    Invoker invoker;
};

}  // namespace detail

/// A callable that knows its target and method, so that it can be compared, and skipped once its target is dead.
/// Calling an empty one does nothing. A lambda has no target: it always runs, and equals only its own copies.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Invoker>
    Callback(detail::BoundMethod<Invoker> bound)
        : body_(std::make_shared<Body>(std::move(bound.invoker))),
          target_(bound.target),
          method_(bound.method),
          hasTarget_(true) {}

    template <class Function>
    requires(!std::is_same_v<Function, Callback> && std::is_invocable_v<Function&, Args...>)
        Callback(Function function) {
        if constexpr (std::is_pointer_v<Function>) method_ = detail::IdOf(function);
        body_ = std::make_shared<Body>([function = std::move(function)](Tracked*, Args... args) mutable {
            function(std::forward<Args>(args)...);
        });
        if constexpr (!std::is_pointer_v<Function>) method_ = detail::IdOf(body_.get());
    }

    void operator()(Args... args) const {
        if (!IsCallable()) return;
        const auto body = body_;  // The call may well overwrite this very callback.
        (*body)(target_.Get(), std::forward<Args>(args)...);
    }

    /// Whether anything is set, alive or not.
    explicit operator bool() const { return body_ != nullptr; }
    bool IsTargetDead() const { return hasTarget_ && !target_; }
    bool IsCallable() const { return body_ && !IsTargetDead(); }
    Ref<Tracked> Target() const { return target_; }
    const MethodId& Method() const { return method_; }

    /// Points the method at another object of the same type; cloning uses it.
    void Retarget(Tracked& target) { target_ = target; }

    /// Same target and same method; bound arguments don't count.
    friend bool operator==(const Callback& a, const Callback& b) {
        return a.method_ == b.method_ && a.target_ == b.target_;
    }

private:
    using Body = std::function<void(Tracked*, Args...)>;

    std::shared_ptr<Body> body_;
    Ref<Tracked> target_;
    MethodId method_{};
    bool hasTarget_ = false;
};

using Action = Callback<>;

/// Binds a method to its object, with copies of any leading arguments: `Bind(this, &Pause::OnClick_Close)`.
template <std::derived_from<Tracked> T, class Method, class... Leading>
auto Bind(T* target, Method method, Leading... leading) {
    auto invoker = [method, leading...](Tracked* object, auto&&... args) {
        (static_cast<T*>(object)->*method)(leading..., std::forward<decltype(args)>(args)...);
    };
    return detail::BoundMethod<decltype(invoker)>{target, detail::IdOf(method), std::move(invoker)};
}

template <class T, class Method, class... Leading>
auto Bind(Ref<T> target, Method method, Leading... leading) {
    return Bind(target.Get(), method, std::move(leading)...);
}

}  // namespace ql
