/*
 * Bakes still models into strips along z, each with one mesh to draw and one to cast shadows.
 * Baked runs Build once, which calls Place for each model; Place picks the strip and has Merge
 * append the posed vertices. Then the triangles of each strip are sorted, so that what stands and
 * what is ground can be drawn as two index ranges.
 */
#include "platform/render/Scenery.h"

#include <algorithm>
#include <ranges>

#include "platform/render/Roster.h"
#include "platform/render/model/Model.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kChunkDepth = 2;
// Triangles with no corner above this height count as ground.
constexpr float kGroundLevel = 0.3f;

void Merge(const Model& model, Model::Detail detail, const Mat4& pose, Vec3 tint, Mesh& into) {
    const Mesh& mesh = *model.MeshAt(detail);
    const auto first = static_cast<std::uint32_t>(into.vertices.size());
    std::vector<std::pair<Mat4, glm::mat3>> bones;
    for (const Mat4& rest : model.RestPose()) {
        // Normals take the inverse transpose, which keeps them square to their surface under
        // uneven scaling.
        bones.emplace_back(pose * rest, glm::transpose(glm::inverse(glm::mat3(pose * rest))));
    }
    for (MeshVertex vertex : mesh.vertices) {
        const auto& [forPoints, forNormals] = bones[vertex.finish.w];
        vertex.position = forPoints * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(forNormals * vertex.normal);
        // A tint above 1 may brighten, but bytes stop at 255: 200 tinted by 1.5 gives 255, not
        // 300.
        vertex.color = glm::min(Vec4(vertex.color) * Vec4(tint, 1), 255.f);
        into.vertices.push_back(vertex);
    }
    // A mirroring pose turns the winding round, and culling would then hide the front faces.
    // Reading the list backwards turns each triangle back: 0 1 2 3 4 5 becomes 5 4 3, 2 1 0.
    const bool isMirrored = glm::determinant(pose) < 0;
    for (const auto* list : {&mesh.body, &mesh.trim}) {
        for (std::size_t i = 0; i < list->size(); ++i) {
            const std::uint32_t index = (*list)[isMirrored ? list->size() - 1 - i : i];
            // Triangles are sorted anew by shimmer, whichever list they came from.
            const bool shimmers = mesh.vertices[index].finish.z > 0;
            (shimmers ? into.trim : into.body).push_back(first + index);
        }
    }
}

/// Returns the number of indices before the ground begins.
std::size_t PutStandingFirst(Mesh& mesh) {
    std::vector<std::array<std::uint32_t, 3>> triangles;
    for (std::size_t i = 0; i < mesh.body.size(); i += 3)
        triangles.push_back({mesh.body[i], mesh.body[i + 1], mesh.body[i + 2]});
    const auto ground = std::ranges::stable_partition(triangles, [&](const auto& corners) {
        return std::ranges::any_of(
            corners, [&](std::uint32_t corner) { return mesh.vertices[corner].position.y > kGroundLevel; });
    });
    std::ranges::copy(triangles | std::views::join, mesh.body.begin());
    // The partition returns the ground part at the end: with 10 triangles, 4 of them ground, this
    // gives 18.
    return 3 * (triangles.size() - ground.size());
}

}  // namespace

QL_COMPONENT(Scenery);

void Scenery::Describe(Members& members) {
    QL_FIELDS(model_);
}

void Scenery::Build() {
    if (model_) Place(*model_, Mat4(1));
}

const Scenery::Chunks& Scenery::Baked() {
    if (!chunks_) {
        // Place writes into the map, so it must exist before Build runs. It is kept from then on,
        // even when empty, so later changes to the model do not show.
        chunks_.emplace();
        Build();
        for (auto& [place, chunk] : *chunks_) chunk.standing = PutStandingFirst(*chunk.mesh);
    }
    return *chunks_;
}

void Scenery::Place(const Model& model, const Mat4& pose, Vec3 tint) {
    // The origin alone picks the strip: z from 1 up to 3 falls near strip 1, as 2.9 / 2 rounds to
    // 1. A model that reaches further stays whole, and the bounds below grow to hold it.
    Chunk& chunk = (*chunks_)[std::lround(pose[3].z / kChunkDepth)];
    const std::vector<MeshVertex>& vertices = chunk.mesh->vertices;
    const std::size_t first = vertices.size();
    Merge(model, Model::Detail::Normal, pose, tint, *chunk.mesh);
    Merge(model, Model::Detail::Shadow, pose, tint, *chunk.casters);
    for (std::size_t i = first; i < vertices.size(); ++i) {
        chunk.lowest = glm::min(chunk.lowest, vertices[i].position);
        chunk.highest = glm::max(chunk.highest, vertices[i].position);
    }
}

void Scenery::OnEnabled() {
    Roster<Scenery>::Join(*this);
}

void Scenery::OnDisabled() {
    Roster<Scenery>::Leave(*this);
}

}  // namespace ql
