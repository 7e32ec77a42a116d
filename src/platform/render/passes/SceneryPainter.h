#pragma once

#include <span>

#include "platform/render/passes/MeshCache.h"
#include "platform/render/passes/MeshProgram.h"
#include "platform/render/passes/Subjects.h"

namespace ql {

class ShadowMap;

/// Draws baked scenery, with shadows on its ground and ripples on its water.
class SceneryPainter {
public:
    explicit SceneryPainter(MeshCache& meshes);

    void Draw(const View& view, const Lighting& lighting, const ShadowMap& shadows, std::span<const SeenChunk> chunks);

private:
    MeshCache& meshes_;
    MeshProgram still_;
    MeshProgram shadowed_;
    MeshProgram shimmering_;
};

}  // namespace ql
