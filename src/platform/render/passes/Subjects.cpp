/*
 * Collects what a frame will draw: posed models with bounding spheres, and the scenery chunks that
 * pass a cheap test against the top and bottom of the screen. The results point at model views and
 * chunks without owning them, so they are good only while those exist.
 */
#include "platform/render/passes/Subjects.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/ModelView.h"
#include "platform/render/Roster.h"
#include "platform/render/model/Model.h"

namespace ql {
namespace {

float GreatestScale(const Mat4& matrix) {
    return std::max({glm::length(Vec3(matrix[0])), glm::length(Vec3(matrix[1])), glm::length(Vec3(matrix[2]))});
}

/// Chunks run across the whole screen, so only the top and bottom edges can leave one out.
bool IsLevelWithScreen(const Scenery::Chunk& chunk, const Mat4& toClip) {
    constexpr float kRoomForShadows = 1.05f;
    bool above = true;
    bool below = true;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` choose the lowest or highest value on each axis: 5 takes the
        // highest x and z and the lowest y.
        const glm::bvec3 high(corner & 1, corner & 2, corner & 4);
        const Vec4 clip = toClip * Vec4(glm::mix(chunk.lowest, chunk.highest, high), 1);
        above &= clip.y > clip.w * kRoomForShadows;
        below &= clip.y < -clip.w * kRoomForShadows;
    }
    // A chunk is left out only when all eight corners lie beyond the same edge, so one that spans
    // the screen stays.
    return !above && !below;
}

}  // namespace

PosedModel::PosedModel(const ModelView& view) : source(&view) {
    view.Pose(bones);
    center = bones.front()[3];
    scale = GreatestScale(bones.front());
    const float reach = view.Shown()->MeshAt(Model::Detail::Normal)->reach;
    for (const Mat4& bone : bones) {
        // A bone 1 away from the centre, scaled by 2, with a reach of 0.5, needs a radius of 1 +
        // 0.5 * 2 = 2.
        radius = std::max(radius, glm::distance(center, Vec3(bone[3])) + reach * GreatestScale(bone));
    }
}

std::vector<SeenChunk> ChunksIn(const View& view) {
    std::vector<SeenChunk> seen;
    for (const Ref<Scenery> scenery : Roster<Scenery>::All()) {
        const Mat4& toWorld = scenery->Owner().DrawMatrix();
        Guarded([&] {
            for (const auto& [place, chunk] : scenery->Baked()) {
                if (IsLevelWithScreen(chunk, view.worldToClip * toWorld)) seen.push_back({&chunk, toWorld});
            }
        });
    }
    return seen;
}

}  // namespace ql
