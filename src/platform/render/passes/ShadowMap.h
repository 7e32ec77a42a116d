#pragma once

#include <optional>
#include <span>

#include "platform/render/gl/Geometry.h"
#include "platform/render/gl/Target.h"
#include "platform/render/passes/MeshCache.h"
#include "platform/render/passes/MeshProgram.h"
#include "platform/render/passes/Subjects.h"

namespace ql {

/// Soft shadows on the ground: everything is flattened along the light into a small picture of the screen, which is
/// then blurred.
class ShadowMap {
public:
    /// What stands further outside the view than this is left out.
    static constexpr float kLongestShadow = 1;

    explicit ShadowMap(MeshCache& meshes);

    /// Leaves the picture empty when the light casts no shadows.
    void Draw(const View& view, const Lighting& lighting, std::span<const SeenChunk> chunks,
              std::span<const PosedModel> models);
    /// Gives the picture to the program in use.
    void BindTo(const gl::Program& program) const;

private:
    void Fit(const View& view);
    void Cast(const Lighting& lighting, std::span<const SeenChunk> chunks, std::span<const PosedModel> models);
    void Blur();

    MeshCache& meshes_;
    MeshProgram stillCaster_;
    MeshProgram posedCaster_;
    gl::Program blur_;
    gl::Geometry screenTriangle_;
    std::optional<gl::Target> sharp_;
    std::optional<gl::Target> soft_;
    View view_;
    /// A scale and an offset.
    Vec4 pixelToShadow_;
};

}  // namespace ql
