#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/Texture.h"

namespace ql {

/// Gathers textured quads, in window pixels, and draws them in as few calls as their textures and clips allow.
class QuadBatch {
public:
    /// A colour with premultiplied alpha.
    using Tint = std::array<std::uint8_t, 4>;

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Tint tint;
    };

    QuadBatch();

    void SetWindow(Vec2 pixels) { window_ = pixels; }
    void SetClip(const Rect& clip);
    /// The corners go round the edge.
    void Add(const gl::Texture& texture, const std::array<Vertex, 4>& corners);
    void Flush();

    static void Scissor(const Rect& clip);

private:
    gl::Program program_;
    gl::Geometry geometry_;
    std::vector<Vertex> vertices_;
    const gl::Texture* texture_ = nullptr;
    Rect clip_;
    Vec2 window_{1, 1};
};

}  // namespace ql
