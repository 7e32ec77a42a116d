#pragma once

namespace ql {
namespace detail {

void AddGlobal(void (*destroy)());

}  // namespace detail

/// The one `T` of the running `App`: made on first use, destroyed with the `App`. All process-wide state that isn't
/// a `Ref` lives in one of these, so that a test can quit the game and start it again.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) [[unlikely]] {
        instance = new T();
        detail::AddGlobal([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

/// Destroys every global, newest first.
void ResetGlobals();

}  // namespace ql
