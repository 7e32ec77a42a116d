/*
 * Clones an effect template, switches the clone on and, if a life is given, schedules its
 * destruction. The public functions only choose the template's source and the parent; Show does
 * the work for all of them.
 */
#include "actors/Effects.h"

#include "platform/scene/Templates.h"

namespace ql {
namespace {

Ref<Object> Show(const Object& original, Ref<Object> parent, const EffectPlace& place) {
    // Cancels the parent's scale: an effect of size 1 under a parent of scale 2 gets a local scale
    // of 0.5.
    const Vec3 scale = parent ? original.LocalScale() / parent->WorldScale() : original.LocalScale();
    const Ref<Object> effect = Templates::Clone(
        original, {.parent = parent, .position = place.at, .rotation = place.rotation, .scale = scale});
    effect->SetActive(true);
    if (place.life) effect->Destroy(*place.life);
    return effect;
}

}  // namespace

Ref<Object> ShowEffect(const Object& original, const EffectPlace& place) {
    return Show(original, nullptr, place);
}

Ref<Object> ShowEffect(const std::string& path, const EffectPlace& place) {
    return Show(*Templates::Load(path), nullptr, place);
}

Ref<Object> AttachEffect(const std::string& path, Object& parent, const EffectPlace& place) {
    return Show(*Templates::Load(path), parent, place);
}

}  // namespace ql
