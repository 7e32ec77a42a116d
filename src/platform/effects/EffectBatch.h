#pragma once

#include <array>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "platform/effects/ShapeAtlas.h"
#include "platform/render/View.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Program.h"

namespace ql {

/// Gathers the quads of many effects and draws them in one call. Making one needs a GL context.
class EffectBatch {
public:
    /// The colours of one corner.
    struct Ink {
        glm::u8vec4 tint;
        /// Scales the light that it gives, and in its alpha how much it covers.
        glm::u8vec4 gain;
    };

    struct Corner {
        Vec3 position;
        /// The place in the shape, from 0 to 1.
        Vec2 share;
        Ink ink;
    };

    /// A rectangle with a whole shape on it.
    struct Quad {
        QuadFacing facing = QuadFacing::Camera;
        Vec3 center;
        Vec2 size;
        /// Where its top points, unless it faces the camera squarely.
        Vec3 ahead = kForward;
        /// Clockwise.
        float turn = 0;
    };

    EffectBatch();

    void Begin(const View& view, float alpha);
    /// Moves whatever is added from now on.
    void SetShift(Vec3 shift) { shift_ = shift; }
    /// `shade` multiplies the whole picture, white parts included.
    Ink InkOf(const Look& look, const Color& color, float alpha, const Color& shade = {}) const;
    /// The unit vector across a ribbon that runs along `direction` and faces the camera.
    Vec3 Across(Vec3 direction) const;

    /// The corners go round the edge.
    void Add(const Look& look, const std::array<Corner, 4>& corners);
    void Add(const Look& look, Quad quad, Ink ink);

    void Draw();

private:
    ShapeAtlas atlas_;
    gl::Program program_;
    gl::Geometry geometry_;
    /// Here `share` is the place in the atlas.
    std::vector<Corner> vertices_;
    View view_;
    Vec3 shift_;
    float alpha_ = 1;
};

}  // namespace ql
