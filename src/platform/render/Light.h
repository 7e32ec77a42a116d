#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// The two tones that toon shading paints with, and where the light comes from.
struct Lighting {
    Vec3 direction{0.42f, -0.8f, 0.43f};
    Vec3 key{0.44f, 0.4f, 0.22f};     ///< added to the shade where the light falls
    Vec3 shade{0.64f, 0.64f, 0.78f};  ///< what reaches everything
    bool shadows = false;
};

/// The sun of a scene, shining along its object's +z.
class Light : public Component {
public:
    /// The one that was enabled last; empty when there is none.
    static Ref<Light> Main();
    /// That of the main light, or plain daylight without one.
    static Lighting Current();

    void Describe(Members& members) override;

    /// Multiplies `key`.
    Color color;
    Color key = Color::FromBytes(112, 102, 56);
    Color shade = Color::FromBytes(163, 163, 199);
    /// Whether models and scenery cast soft shadows on the ground.
    bool shadows = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ql
