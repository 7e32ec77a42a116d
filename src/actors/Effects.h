#pragma once

#include <optional>
#include <string>

#include "platform/scene/Object.h"

namespace ql {

/// How an effect is shown.
struct EffectPlace {
    Vec3 at;
    Quat rotation;
    /// Game seconds until it is destroyed; without, it stays.
    std::optional<float> life;
};

/// Clones an effect into the world.
Ref<Object> ShowEffect(const Object& original, const EffectPlace& place);
Ref<Object> ShowEffect(const std::string& path, const EffectPlace& place);
/// Clones an effect under `parent`, at a local pose. It keeps its own size, whatever the parent's scale.
Ref<Object> AttachEffect(const std::string& path, Object& parent, const EffectPlace& place = {});

}  // namespace ql
