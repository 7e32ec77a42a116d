/*
 * Copies the newest enabled light into a plain `Lighting` value, whose own defaults stand in when
 * the roster has no light.
 */
#include "platform/render/Light.h"

#include "platform/render/Roster.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Light);

Ref<Light> Light::Main() {
    return Roster<Light>::Newest();
}

Lighting Light::Current() {
    const Ref<Light> light = Main();
    if (!light) return {};
    // Only the key takes on the light's colour; the shade is passed on unchanged.
    const Color key = light->key * light->color;
    return {.direction = light->Owner().Forward(),
            .key = {key.r, key.g, key.b},
            .shade = {light->shade.r, light->shade.g, light->shade.b},
            .shadows = light->shadows};
}

void Light::Describe(Members& members) {
    QL_FIELDS(color, key, shade, shadows);
}

void Light::OnEnabled() {
    Roster<Light>::Join(*this);
}

void Light::OnDisabled() {
    Roster<Light>::Leave(*this);
}

}  // namespace ql
