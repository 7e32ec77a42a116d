#pragma once

#include <memory>
#include <vector>

#include "platform/effects/Look.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Members.h"

namespace ql {

class Random;

/// A number that is drawn anew for each particle: `[min, max]`, or one value.
struct Span {
    float min = 0;
    float max = min;

    float Draw(Random& random) const;
};

void ReadValue(const Node& node, Span& span);

/// Layers, written as a list of their names.
struct LayerList {
    LayerMask mask = 0;
};

void ReadValue(const Node& node, LayerList& layers);

/// One kind of particle: when they are born, how they move and what they look like. See docs/effects.md.
struct Emitter {
    void Describe(Members& members);

    bool Collides() const { return hits.mask || stoppedBy.mask; }
    bool IsStream() const { return rate > 0 || perUnit > 0 || every > 0; }

    // Birth
    int count = 0;
    float every = 0;
    float rate = 0;
    float perUnit = 0;
    float delay = 0;
    float duration = 0;
    Span life{0.5f};

    // Place and motion
    Vec3 at;
    Vec3 box;
    Vec3 axis = kUp;
    Span radius;
    int spokes = 0;
    Span speed;
    float spread = 0;
    Span outward;
    float swirl = 0;
    float drag = 0;
    float gravity = 0;
    bool follows = false;

    // Looks
    Look look;
    QuadFacing facing = QuadFacing::Camera;
    std::vector<Color> colors;
    std::optional<Color> fadeTo;
    Span size{0.3f};
    float stretch = 1;
    Span turn;
    Span spin;

    // Contact
    LayerList hits;
    LayerList stoppedBy;
    float reach = 0.35f;
};

/// Emitters are read once, and shared by every clone of their template.
using Emitters = std::shared_ptr<const std::vector<Emitter>>;

template <>
struct FieldTraits<Emitters> {
    static void Read(Emitters& field, const Node& node, Object& owner);
    static void Remap(Emitters&, const CloneMap&) {}
};

}  // namespace ql
