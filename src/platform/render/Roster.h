#pragma once

#include <vector>

#include "platform/core/Global.h"
#include "platform/core/Ref.h"

namespace ql {

/// The components of one kind that are running, oldest first. They join when enabled and leave when disabled.
template <class T>
class Roster {
public:
    static void Join(T& member) { Global<Roster>().members_.push_back(&member); }
    static void Leave(T& member) { std::erase(Global<Roster>().members_, Ref<T>(&member)); }
    static const std::vector<Ref<T>>& All() { return Global<Roster>().members_; }
    static Ref<T> Newest() { return All().empty() ? nullptr : All().back(); }

private:
    std::vector<Ref<T>> members_;
};

}  // namespace ql
