#pragma once

#include <array>

#include "platform/scene/Component.h"
#include "platform/scene/Scenes.h"

namespace ql {

/// Owns the scenes and calls the components' hooks for the frame loop. Internal to the platform: the game goes through
/// `Scenes`, `Object` and `Component`. A scene is a hidden object whose children are the roots.
class World {
public:
    struct Change {
        enum Kind { Replace, Add, Remove } kind;
        std::string scene;
    };

    World();

    Object& KeptScene() { return *scenes_[0]; }
    Object& MainScene() { return *scenes_[1]; }
    /// The inactive home of templates' originals.
    Object& Dormant() { return *dormant_; }
    const std::vector<std::unique_ptr<Object>>& LoadedScenes() const { return scenes_; }
    Object* FindScene(const std::string& name) const;

    void Request(Change change) { changes_.push_back(std::move(change)); }
    void ApplySceneChanges();

    /// Puts a component that has just begun to run on the lists of its hooks.
    void Enlist(Component& component);
    void RunStarts();
    void RunFixedSteps() { Run(fixedSteps_); }
    void RunUpdates() { Run(updates_); }
    void RunLateUpdates() { Run(lateUpdates_); }
    void NotifyBackground(bool inBackground);
    /// Tells every component that the game quits, then destroys every object.
    void Quit();

    void Doom(Object& object, float delay);
    void Doom(Component& component) { doomedComponents_.push_back(component); }
    void Bury(std::unique_ptr<Object> object) { buried_.push_back(std::move(object)); }
    void DestroyDoomed();
    void FreeBuried() { buried_.clear(); }

    std::vector<Action> loadHooks;

private:
    struct HookList {
        Component::Hook bit;
        void (Component::*hook)();
        std::vector<Ref<Component>> components;
    };
    struct Doomed {
        Ref<Object> object;
        double due;
    };

    static std::unique_ptr<Object> NewScene(std::string name);
    static void Empty(Object& scene);
    void Apply(const Change& change);
    void Run(HookList& list);

    std::unique_ptr<Object> dormant_;
    /// The kept objects' scene, the main scene, then the additive ones.
    std::vector<std::unique_ptr<Object>> scenes_;
    std::vector<Change> changes_;

    std::vector<Ref<Component>> unstarted_;
    HookList fixedSteps_{Component::kFixedStep, &Component::OnFixedStep};
    HookList updates_{Component::kUpdate, &Component::OnUpdate};
    HookList lateUpdates_{Component::kLateUpdate, &Component::OnLateUpdate};

    std::vector<Doomed> doomed_;
    std::vector<Ref<Component>> doomedComponents_;
    std::vector<std::unique_ptr<Object>> buried_;
};

}  // namespace ql
