#pragma once

#include "platform/animation/Keyframes.h"
#include "platform/core/Enum.h"

namespace ql {

class Members;

/// One of the pictures in assets/effects/shapes.yaml. The first of them is plain and fills its square.
struct EffectShape {
    int index = 0;

    static EffectShape Named(const std::string& name, const Node& wantedBy = {});
};

void ReadValue(const Node& node, EffectShape& shape);

/// Which way a quad lies: towards the camera, flat on the floor, or towards the camera with its top pointing ahead.
QL_ENUM(QuadFacing, Camera, Floor, Ahead);

/// What an effect's quads are painted with.
struct Look {
    void Describe(Members& members);

    float GrowthAt(float time) const { return grow.IsEmpty() ? 1 : grow.At(time); }
    float AlphaAt(float time) const { return alpha.IsEmpty() ? 1 : alpha.At(time); }

    EffectShape shape;
    /// Takes the place of the shape's red; its white stays white.
    Color color;
    /// From 0, which covers what is behind, to 1, which only adds light.
    float additive = 0;
    /// How far it is brought towards the camera, which changes only what hides it.
    float nearer = 0;
    /// Factors of its size and opacity over time.
    Curve grow;
    Curve alpha;
};

}  // namespace ql
