#pragma once

#include <vector>

#include "platform/render/Scenery.h"
#include "platform/render/View.h"

// What one frame draws, gathered once for all of its passes.
namespace ql {

class ModelView;

/// A model in this frame's pose, with a sphere that holds all of it.
struct PosedModel {
    explicit PosedModel(const ModelView& view);

    const ModelView* source;
    std::vector<Mat4> bones;
    Vec3 center;
    float radius = 0;
    /// How much its first bone is enlarged, at the most along any axis.
    float scale = 0;
    /// See `ModelView::LeanOf`.
    Mat4 lean{1};
};

struct SeenChunk {
    const Scenery::Chunk* chunk;
    Mat4 toWorld;
};

/// The chunks of all scenery that may be seen, or cast a shadow into view.
std::vector<SeenChunk> ChunksIn(const View& view);

}  // namespace ql
