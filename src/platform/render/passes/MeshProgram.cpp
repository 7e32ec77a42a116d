/*
 * Assembles the source of a mesh program from the shared parts and sets the camera and light
 * uniforms that a pass starts with.
 */
#include "platform/render/passes/MeshProgram.h"

#include <fmt/core.h>

#include "platform/render/model/Model.h"
#include "platform/render/passes/Shaders.h"

namespace ql {
namespace {

std::string Defines(MeshProgram::Variant variant) {
    // In the order of Variant, whose value is the index: Shimmering is 2 and defines SHIMMER.
    constexpr std::array kNames{"STILL", "SHADOWED", "SHIMMER", "POSED"};
    return fmt::format("#define {}\n#define MAX_BONES {}", kNames[static_cast<int>(variant)], Model::kMostBones);
}

}  // namespace

MeshProgram::MeshProgram(std::string_view vertexSource, std::string_view fragmentSource, Variant variant)
    : Program(std::string(shaders::kMeshInputs).append(vertexSource), fragmentSource,
              Defines(variant).append(shaders::kToonLight)) {}

void MeshProgram::Begin(const View& view, const Lighting& lighting) const {
    Use();
    Set("worldToClip", view.worldToClip);
    Set("toEye", -view.forward);
    // The light's direction is the way it travels, so it is negated to point back at the sun.
    Set("toLight", -Normalized(lighting.direction));
    Set("halfway", Normalized(-Normalized(lighting.direction) - view.forward));
    Set("keyLight", lighting.key);
    Set("shadeLight", lighting.shade);
}

}  // namespace ql
