/*
 * Draws each chunk's one index buffer as three consecutive ranges, each in its own pass: the
 * standing part, the ground, and the water held in the trim. ShadowMap::Draw has to come first,
 * since every pass binds its picture.
 */
#include "platform/render/passes/SceneryPainter.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "platform/core/Time.h"
#include "platform/render/passes/Shaders.h"
#include "platform/render/passes/ShadowMap.h"

namespace ql {
namespace {

/// Every ripple repeats in this many seconds, so the shader's clock can start over before it loses precision.
constexpr double kRipplePeriod = 20 * kPi;

}  // namespace

SceneryPainter::SceneryPainter(MeshCache& meshes)
    : meshes_(meshes),
      still_(shaders::kSceneryVertex, shaders::kSceneryFragment, MeshProgram::Variant::Still),
      shadowed_(shaders::kSceneryVertex, shaders::kSceneryFragment, MeshProgram::Variant::Shadowed),
      shimmering_(shaders::kSceneryVertex, shaders::kSceneryFragment, MeshProgram::Variant::Shimmering) {}

void SceneryPainter::Draw(const View& view, const Lighting& lighting, const ShadowMap& shadows,
                          std::span<const SeenChunk> chunks) {
    using Chunk = const Scenery::Chunk&;
    const auto draw = [&](const MeshProgram& program, const auto& first, const auto& end) {
        program.Begin(view, lighting);
        // The shader's clock speeds of 0.9, 0.7, 1.1 and 0.5 make 9, 7, 11 and 5 whole turns in 20
        // pi seconds, so the wrap is seamless. A speed of 0.25 would end on a half turn and jump.
        program.Set("time", static_cast<float>(std::fmod(Time::Game(), kRipplePeriod)));
        shadows.BindTo(program);
        for (const auto& [chunk, toWorld] : chunks) {
            program.Set("toWorld", toWorld);
            meshes_.GeometryOf(chunk->mesh).Draw(first(*chunk), end(*chunk) - first(*chunk));
        }
    };
    const auto start = [](Chunk) { return std::size_t{0}; };
    const auto ground = [](Chunk chunk) { return chunk.standing; };
    const auto water = [](Chunk chunk) { return chunk.mesh->body.size(); };
    const auto end = [](Chunk chunk) { return 3 * chunk.mesh->TriangleCount(); };
    // Looking up the shadow is a third of a pixel's cost.
    draw(still_, start, ground);
    glFlush();
    // Without shadows the ground uses the program that skips the lookup. The water program still
    // looks up, and relies on ShadowMap having cleared its picture.
    draw(lighting.shadows ? shadowed_ : still_, ground, water);
    draw(shimmering_, water, end);
}

}  // namespace ql
