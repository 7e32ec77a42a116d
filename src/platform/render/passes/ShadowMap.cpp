/*
 * Makes the shadow picture in three steps: Fit sizes the targets and snaps the camera to texels,
 * Cast flattens the casters into `sharp_`, and Blur averages that into `soft_`. BindTo then lends
 * `soft_` to the scenery programs, so Draw has to run before it.
 */
#include "platform/render/passes/ShadowMap.h"

#include <GLES3/gl3.h>

#include "platform/render/ModelView.h"
#include "platform/render/model/Model.h"
#include "platform/render/passes/Shaders.h"

namespace ql {
namespace {

constexpr int kWidth = 200;
/// Actors stand this far above the floor, and their shadows are to start at their feet.
constexpr float kFootLevel = 0.25f;

void ClearToLit() {
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

ShadowMap::ShadowMap(MeshCache& meshes)
    : meshes_(meshes),
      stillCaster_(shaders::kCasterVertex, shaders::kCasterFragment, MeshProgram::Variant::Still),
      posedCaster_(shaders::kCasterVertex, shaders::kCasterFragment, MeshProgram::Variant::Posed),
      blur_(shaders::kBlurVertex, shaders::kBlurFragment),
      screenTriangle_(sizeof(Vec2), {{2, gl::Attribute::Type::Float, 0}}) {
    screenTriangle_.Upload(std::vector<Vec2>{{0, 0}, {2, 0}, {0, 2}}, std::array<std::uint32_t, 3>{0, 1, 2});
}

void ShadowMap::Draw(const View& view, const Lighting& lighting, std::span<const SeenChunk> chunks,
                     std::span<const PosedModel> models) {
    Fit(view);
    // Depth and facing don't matter once everything is flat. This function does not turn the
    // features back on.
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_BLEND}) glDisable(feature);
    if (lighting.shadows && !chunks.empty()) {
        Cast(lighting, chunks, models);
        Blur();
    } else {
        // The picture is cleared, not skipped, since the water program reads it even when nothing
        // is cast.
        const gl::Target::Scope scope(*soft_);
        ClearToLit();
    }
}

void ShadowMap::BindTo(const gl::Program& program) const {
    soft_->Picture().Bind();
    program.Set("pixelToShadow", pixelToShadow_);
}

void ShadowMap::Fit(const View& view) {
    // Keeps the view's proportions: 1080 by 1920 gives 200 by 355. The width is constant, so the
    // height alone tells whether new targets are needed.
    const int height = std::max<int>(kWidth * view.pixels.y / view.pixels.x, 1);
    if (!soft_ || soft_->Picture().Height() != height) {
        const gl::Texture::Options options{.width = kWidth, .height = height, .format = gl::Texture::Format::Red};
        sharp_.emplace(options);
        soft_.emplace(options);
    }
    // The picture moves by whole texels, or still shadows would crawl as the camera glides.
    view_ = view;
    view_.pixels = {kWidth, height};
    const Vec2 texel = 2.f / view_.pixels;
    const Vec2 origin = view.worldToClip[3];
    // With texels 0.01 wide in clip space, an origin at 0.123 rounds to 0.12 and the shift is
    // -0.003. Readers follow it with half of that, as a texture spans 1 where clip space spans 2.
    const Vec2 shift = glm::round(origin / texel) * texel - origin;
    view_.worldToClip[3] += Vec4(shift, 0, 0);
    pixelToShadow_ = {1.f / view.pixels, shift / 2.f};
}

void ShadowMap::Cast(const Lighting& lighting, std::span<const SeenChunk> chunks, std::span<const PosedModel> models) {
    constexpr float kLowestSun = 0.3f;
    const gl::Target::Scope scope(*sharp_);
    ClearToLit();
    const auto begin = [&](const MeshProgram& program, float ground) {
        const Vec3& way = lighting.direction;
        program.Begin(view_, lighting);
        // The sideways move for each unit of fall. The sun's descent counts as at least 0.3, which
        // bounds the length of shadows: (0.6, -0.1, 0) slants by 2 and not by 6.
        program.Set("slant", Vec2(way.x, way.z) / std::max(-way.y, kLowestSun));
        program.Set("ground", ground);
    };

    begin(stillCaster_, 0);
    for (const SeenChunk& seen : chunks) {
        stillCaster_.Set("toWorld", seen.toWorld);
        meshes_.Draw(seen.chunk->casters, MeshCache::Part::Body);
    }
    begin(posedCaster_, kFootLevel);
    for (const PosedModel& model : models) {
        if (!model.source->castsShadow) continue;
        posedCaster_.Set("bones", model.bones);
        meshes_.Draw(model.source->Shown()->MeshAt(Model::Detail::Shadow), MeshCache::Part::Body);
    }
}

void ShadowMap::Blur() {
    constexpr float kReachInTexels = 0.75f;
    const gl::Target::Scope scope(*soft_);
    blur_.Use();
    blur_.Set("reach", kReachInTexels / view_.pixels);
    sharp_->Picture().Bind();
    screenTriangle_.Draw();
}

}  // namespace ql
