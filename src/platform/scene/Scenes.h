#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/scene/Object.h"

/// Loads scenes, and finds things in them. Loads and unloads happen between frames, in the order asked for, so one
/// `co_await NextFrame()` sees them done.
namespace ql::Scenes {

/// Replaces every scene; only objects kept across scenes stay.
void Load(const std::string& name);
void LoadAdditive(const std::string& name);
void Unload(const std::string& name);
bool IsLoaded(const std::string& name);
/// The name of the main scene; empty before the first load.
const std::string& Current();

/// Runs once, when the first scene's components have been created but none has started.
void AfterFirstLoad(Action hook);

/// The active root objects of all scenes.
std::vector<Ref<Object>> Roots();
// These look at active objects only.
Ref<Object> Find(std::string_view name);

template <class T>
Ref<T> FindFirst() {
    for (const Ref<Object> root : Roots()) {
        if (const Ref<T> match = root->GetInChildren<T>()) return match;
    }
    return nullptr;
}

template <class T>
std::vector<Ref<T>> FindAll() {
    std::vector<Ref<T>> matches;
    for (const Ref<Object> root : Roots()) {
        for (const Ref<T> match : root->GetAllInChildren<T>()) matches.push_back(match);
    }
    return matches;
}

}  // namespace ql::Scenes
