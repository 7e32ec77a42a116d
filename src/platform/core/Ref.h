#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace ql {
namespace detail {

/// One lifetime: a slot of the table below, and the generation that the slot had when the life began.
struct Life {
    uint32_t slot = 0;
    uint32_t generation = 0;
};

extern std::vector<uint32_t> generations;

inline bool Lasts(Life life) {
    return generations[life.slot] == life.generation;
}

[[noreturn]] void ThrowDeadRef(const std::type_info& refType);

}  // namespace detail

/// Base of everything that a `Ref` can point at or an `Action` can be bound to.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Retire(); }

    bool IsAlive() const { return detail::Lasts(life_); }

protected:
    /// Ends the life ahead of the destructor: every `Ref` tests false from now on.
    void Retire();

private:
    template <class T>
    friend class Ref;

    detail::Life life_;
};

/// A weak handle that tests false once its object is gone. Following a dead or empty one throws.
/// It is trivially copyable, and `T` need only be complete where a `Ref` is made from a pointer or converted.
template <class T>
class Ref {
public:
    constexpr Ref() = default;
    constexpr Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object), life_(object ? static_cast<const Tracked*>(object)->life_ : detail::Life{}) {}
    Ref(T& object) : Ref(&object) {}
    template <class Derived>
    requires(!std::is_same_v<Derived, T> && std::is_convertible_v<Derived*, T*>) Ref(Ref<Derived> other)
        : object_(other.Get()), life_(other.life_) {}

    /// The object, or null when it is gone.
    T* Get() const { return object_ && detail::Lasts(life_) ? object_ : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* object = Get();
        if (!object) detail::ThrowDeadRef(typeid(Ref));
        return object;
    }

    /// The same object as a derived type; empty when it isn't one.
    template <class Derived>
    Ref<Derived> As() const {
        return dynamic_cast<Derived*>(Get());
    }

    /// Dead and empty handles are all equal.
    friend bool operator==(Ref a, Ref b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* object_ = nullptr;
    detail::Life life_;
};

}  // namespace ql
