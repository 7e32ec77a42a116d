#include "platform/render/passes/SceneryPainter.h"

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
    const auto draw = [&](const MeshProgram& program, MeshCache::Part part) {
        program.Begin(view, lighting);
        program.Set("time", static_cast<float>(std::fmod(Time::Game(), kRipplePeriod)));
        shadows.BindTo(program);
        for (const SeenChunk& seen : chunks) {
            program.Set("toWorld", seen.toWorld);
            meshes_.Draw(seen.chunk->mesh, part);
        }
    };
    draw(lighting.shadows ? shadowed_ : still_, MeshCache::Part::Body);
    draw(shimmering_, MeshCache::Part::Trim);
}

}  // namespace ql
