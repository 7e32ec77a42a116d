/*
 * Works on the one global World: the load calls only queue a change there, while the lookups walk
 * the scenes' object trees at once. Find takes the active roots and searches below each in turn.
 */
#include "platform/scene/Scenes.h"

#include "platform/core/Global.h"
#include "platform/scene/World.h"

namespace ql::Scenes {
namespace {

// Depth first, a parent before its children. An inactive object ends the search of its whole
// branch, since nothing below it can be active.
Ref<Object> FindActive(Object& object, std::string_view name) {
    if (!object.IsActive()) return nullptr;
    if (object.name == name) return object;
    for (const auto& child : object.OwnedChildren()) {
        if (const Ref<Object> match = FindActive(*child, name)) return match;
    }
    return nullptr;
}

}  // namespace

void Load(const std::string& name) {
    Global<World>().Request({World::Change::Replace, name});
}

void LoadAdditive(const std::string& name) {
    Global<World>().Request({World::Change::Add, name});
}

void Unload(const std::string& name) {
    Global<World>().Request({World::Change::Remove, name});
}

bool IsLoaded(const std::string& name) {
    return Global<World>().FindScene(name) != nullptr;
}

// Refers to the main scene's own name, which a Replace overwrites in place, so copy it to keep the
// old one.
const std::string& Current() {
    return Global<World>().MainScene().name;
}

void AfterFirstLoad(Action hook) {
    Global<World>().loadHooks.push_back(std::move(hook));
}

std::vector<Ref<Object>> Roots() {
    std::vector<Ref<Object>> roots;
    for (const auto& scene : Global<World>().LoadedScenes()) {
        for (const auto& root : scene->OwnedChildren()) {
            if (root->IsActive()) roots.push_back(root.get());
        }
    }
    return roots;
}

Ref<Object> Find(std::string_view name) {
    for (const Ref<Object> root : Roots()) {
        if (const Ref<Object> match = FindActive(*root, name)) return match;
    }
    return nullptr;
}

}  // namespace ql::Scenes
