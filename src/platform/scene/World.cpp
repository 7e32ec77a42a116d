/*
 * Holds the scenes as hidden root objects, applies queued scene changes, calls the components'
 * hooks and carries out postponed destruction. Enlist puts a component on the unstarted list and
 * on one list for each hook it wants; Run makes the outstanding OnStart calls before it goes
 * through its list. Hooks may create or destroy objects in the middle of a pass, so the passes go
 * by index or over copies and check each Ref before using it.
 */
#include "platform/scene/World.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Templates.h"

namespace ql {
namespace {

// The two scenes made by the constructor stay for good: Remove leaves indices 0 and 1 alone, and
// Replace pops only what comes after them.
constexpr int kFirstAdditive = 2;

}  // namespace

// The dormant root stays inactive, unlike a scene from NewScene, so the objects built under it do
// not come to life.
World::World() : dormant_(new Object("")) {
    scenes_.push_back(NewScene(""));
    scenes_.push_back(NewScene(""));
}

std::unique_ptr<Object> World::NewScene(std::string name) {
    std::unique_ptr<Object> scene(new Object(std::move(name)));
    scene->active_ = true;
    return scene;
}

Object* World::FindScene(const std::string& name) const {
    const auto scene = std::ranges::find(scenes_, name, [](const auto& loaded) { return loaded->name; });
    return scene == scenes_.end() ? nullptr : scene->get();
}

void World::ApplySceneChanges() {
    // The queue is taken out first, so a change requested during this loop waits for the next
    // call.
    for (const Change& change : std::exchange(changes_, {})) {
        Guarded([&] { Apply(change); });
        for (const Action& hook : std::exchange(loadHooks, {})) Guarded(hook);
    }
}

void World::Apply(const Change& change) {
    if (change.kind == Change::Remove) {
        const auto scene = std::ranges::find(scenes_, FindScene(change.scene), &std::unique_ptr<Object>::get);
        // An unknown name ends here too, since the null from FindScene matches no scene.
        if (scene == scenes_.end() || scene - scenes_.begin() < kFirstAdditive) return;
        Empty(**scene);
        scenes_.erase(scene);
        return;
    }

    // Built first, so that a broken scene leaves the old one standing.
    Object& contents = Templates::BuildDormant(Assets::Load("scenes/" + change.scene + ".yaml"), change.scene);
    if (change.kind == Change::Replace) {
        for (; scenes_.size() > kFirstAdditive; scenes_.pop_back()) Empty(*scenes_.back());
        Empty(MainScene());
        MainScene().name = change.scene;
    } else {
        scenes_.push_back(NewScene(change.scene));
    }

    Object& scene = *scenes_.back();
    // Off until all the roots have moved in, so that RefreshActivity switches on a complete scene.
    scene.active_ = false;
    // Children gives a copy of the list, which is needed because Detach shrinks the real one.
    for (const Ref<Object> root : contents.Children()) scene.Adopt(root->Detach());
    contents.DestroyNow();
    scene.RefreshActivity();
}

// Whatever the dying objects create on their way out goes with them.
void World::Empty(Object& scene) {
    while (scene.ChildCount() > 0) scene.Child(0)->DestroyNow();
}

void World::Enlist(Component& component) {
    if (!component.started_) unstarted_.push_back(component);
    for (HookList* list : {&fixedSteps_, &updates_, &lateUpdates_}) {
        // The bits in `listed_` tell which lists already hold the component, so enlisting it again
        // does not make its hook run twice a pass.
        if (!(component.wanted_ & list->bit) || component.listed_ & list->bit) continue;
        component.listed_ |= list->bit;
        list->components.push_back(component);
    }
}

void World::RunStarts() {
    // The size is read anew each time, so components enlisted by an OnStart are started in this
    // same pass.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* component = unstarted_[i].Get();
        // The exchange comes last: a component that is not running keeps `started_` false and can
        // be enlisted for its start again, while one listed twice starts once.
        if (!component || !component->running_ || std::exchange(component->started_, true)) continue;
        component->Call(&Component::OnStart);
    }
    unstarted_.clear();
}

void World::Run(HookList& list) {
    RunStarts();
    // Components that join during the pass wait for the next one.
    for (size_t i = 0, count = list.components.size(); i < count; ++i) {
        Component* component = list.components[i].Get();
        if (component && component->running_ && component->started_) component->Call(list.hook);
    }
    std::erase_if(list.components, [bit = list.bit](Ref<Component> listed) {
        Component* component = listed.Get();
        if (component && component->running_ && component->wanted_ & bit) return false;
        // Clearing the bit lets Enlist add the component again later.
        if (component) component->listed_ &= ~bit;
        return true;
    });
}

void World::NotifyBackground(bool inBackground) {
    for (const Ref<Component> component : Scenes::FindAll<Component>()) {
        if (component) component->Call(&Component::OnBackground, inBackground);
    }
}

void World::Quit() {
    for (const Ref<Component> component : Scenes::FindAll<Component>()) {
        if (component) component->Call(&Component::OnQuit);
    }
    const auto hasObjects = [](const auto& scene) { return scene->ChildCount() > 0; };
    // Objects destroyed in one scene may create others in a scene already emptied, so this repeats
    // until all are empty.
    while (std::ranges::any_of(scenes_, hasObjects)) {
        for (size_t i = scenes_.size(); i-- > 0;) Empty(*scenes_[i]);
    }
    Empty(Dormant());
}

void World::Doom(Object& object, float delay) {
    // With a delay of 3 at game time 12 the object is due at 15; 0 stands for no delay.
    doomed_.push_back({object, delay > 0 ? Time::Game() + delay : 0});
}

void World::DestroyDoomed() {
    for (size_t i = 0; i < doomed_.size(); ++i) {
        // Copied, because DestroyNow may lead to another Doom call that moves the vector's
        // storage. Entries added that way are still reached by this loop.
        const auto [object, due] = doomed_[i];
        if (object && due <= Time::Game()) object->DestroyNow();
    }
    std::erase_if(doomed_, [](const Doomed& doomed) { return !doomed.object; });

    for (const Ref<Component> component : std::exchange(doomedComponents_, {})) {
        if (!component) continue;
        component->SetEnabled(false);
        // Disabling and notifying can each run code that destroys the component, hence the check
        // after both.
        if (component) component->NotifyDestroyed();
        if (!component) continue;
        // The owner's list holds the unique_ptr, so erasing the entry frees the component.
        std::erase_if(component->Owner().components_,
                      [gone = component.Get()](auto& own) { return own.get() == gone; });
    }
}

}  // namespace ql
