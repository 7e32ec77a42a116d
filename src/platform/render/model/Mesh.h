#pragma once

#include <cstdint>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "platform/core/Math.h"

namespace ql {

struct Surface;

/// How a piece's surface looks.
struct Paint {
    Vec3 color{1};
    Vec3 topColor{1};   ///< `color` fades to this from the piece's lowest point to its highest
    float glow = 0;     ///< 1 ignores the light altogether
    float shine = 0;    ///< the strength of a highlight
    float shimmer = 0;  ///< the strength of the ripples on water and lava; scenery only
};

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Vec3 swell;  ///< where the outline pushes it: shared by all faces at a sharp edge, so the outline has no gaps
    glm::u8vec4 color;
    glm::u8vec4 finish;  ///< glow, shine, shimmer and the bone's index
};

/// Triangles ready for the GPU, in two lists that are drawn differently.
struct Mesh {
    std::vector<MeshVertex> vertices;
    std::vector<std::uint32_t> body;
    /// In a model, what takes no outline and casts no shadow; in baked scenery, what shimmers.
    std::vector<std::uint32_t> trim;
    float reach = 0;  ///< no vertex is further than this from its bone

    /// Adds the surface's vertices, and its triangles to `list`, which is `body` or `trim`.
    void Add(const Surface& surface, const Paint& paint, int bone, std::vector<std::uint32_t>& list);

    std::size_t TriangleCount() const { return (body.size() + trim.size()) / 3; }
};

}  // namespace ql
