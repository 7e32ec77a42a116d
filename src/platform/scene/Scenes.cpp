#include "platform/scene/Scenes.h"

#include "platform/core/Global.h"
#include "platform/scene/World.h"

namespace ql::Scenes {
namespace {

void CollectActive(const Object& parent, std::string Object::*label, std::string_view wanted,
                   std::vector<Ref<Object>>& matches) {
    for (const auto& child : parent.OwnedChildren()) {
        if (!child->IsActive()) continue;
        if ((*child).*label == wanted) matches.push_back(child.get());
        CollectActive(*child, label, wanted, matches);
    }
}

std::vector<Ref<Object>> FindBy(std::string Object::*label, std::string_view wanted) {
    std::vector<Ref<Object>> matches;
    for (const auto& scene : Global<World>().LoadedScenes()) CollectActive(*scene, label, wanted, matches);
    return matches;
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
    const auto matches = FindBy(&Object::name, name);
    return matches.empty() ? nullptr : matches.front();
}

std::vector<Ref<Object>> FindAllTagged(std::string_view tag) {
    return FindBy(&Object::tag, tag);
}

}  // namespace ql::Scenes
