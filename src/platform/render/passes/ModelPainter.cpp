#include "platform/render/passes/ModelPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "platform/render/ModelView.h"
#include "platform/render/model/Model.h"
#include "platform/render/passes/Shaders.h"

namespace ql {
namespace {

constexpr float kThinnestOutlinePixels = 1.2f;

/// A fight is seen from above and has no triangles to spare; from the front, a large model gets its finest mesh.
Model::Detail DetailFor(const View& view, const PosedModel& model) {
    constexpr float kSteepestFrontView = -0.5f;
    constexpr float kLargeShareOfWidth = 0.12f;
    const bool isLarge = view.PixelsPerUnit(model.center) * model.scale > kLargeShareOfWidth * view.pixels.x;
    return isLarge && view.forward.y > kSteepestFrontView ? Model::Detail::CloseUp : Model::Detail::Normal;
}

}  // namespace

ModelPainter::ModelPainter(MeshCache& meshes)
    : meshes_(meshes),
      toon_(shaders::kModelVertex, shaders::kModelFragment, MeshProgram::Variant::Posed),
      outline_(shaders::kOutlineVertex, shaders::kOutlineFragment, MeshProgram::Variant::Posed) {}

void ModelPainter::Draw(const View& view, const Lighting& lighting, const PosedModel& model, float alpha) {
    alpha *= model.source->tint.a;
    if (alpha >= 1) return DrawSolid(view, lighting, model);

    // The depth goes first, so that only the nearest surface is blended in.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawSolid(view, lighting, model);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, alpha);
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    DrawSolid(view, lighting, model);
    glDisable(GL_BLEND);
}

void ModelPainter::DrawSolid(const View& view, const Lighting& lighting, const PosedModel& model) {
    const ModelView& source = *model.source;
    const auto& mesh = source.Shown()->MeshAt(DetailFor(view, model));
    const auto begin = [&](const MeshProgram& program) {
        program.Begin(view, lighting);
        program.Set("bones", model.bones);
        program.Set("flash", Clamp01(source.lightLevel));
        program.Set("frost", source.frost);
    };
    glFrontFace(glm::determinant(model.bones.front()) < 0 ? GL_CCW : GL_CW);

    begin(toon_);
    toon_.Set("tint", Vec3(source.tint.r, source.tint.g, source.tint.b) * source.colorPow);
    meshes_.Draw(mesh, MeshCache::Part::All);
    if (source.outline <= 0 || mesh->body.empty()) return;

    begin(outline_);
    outline_.Set("reach", std::max(source.outline * view.pixels.y, kThinnestOutlinePixels) * 2 / view.pixels);
    glCullFace(GL_FRONT);
    meshes_.Draw(mesh, MeshCache::Part::Body);
    glCullFace(GL_BACK);
}

}  // namespace ql
