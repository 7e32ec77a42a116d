/*
 * Builds an object under a switched-off holder, strips it there and only then switches it on, with
 * its default clip standing still. The result's parent is the holder, not the `parent` passed in.
 */
#include "workbench/gallery/Looks.h"

#include "platform/animation/Animation.h"
#include "platform/effects/Effect.h"
#include "platform/render/ModelView.h"
#include "platform/scene/Templates.h"
#include "workbench/Driver.h"

namespace ql {

Ref<Object> BuildLooks(Driver& driver, const Node& description, Object& parent) {
    const Ref<Object> holder = Object::Create("Looks", parent);
    holder->SetActive(false);
    const Ref<Object> built = Templates::Build(description, {.parent = holder});
    // Inactive parts must be included, as nothing below the holder is active yet.
    for (const Ref<Component> component : built->GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (!component.As<ModelView>() && !component.As<Animation>() && !component.As<Effect>()) component->Remove();
    }
    driver.Frame();
    built->SetActive(true);
    holder->SetActive(true);
    // Held still, a clip calls on none of the components that are gone.
    for (const Ref<Animation> animation : built->GetAllInChildren<Animation>()) {
        animation->SetSpeed(animation->defaultClip, 0);
    }
    return built;
}

}  // namespace ql
