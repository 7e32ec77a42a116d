/*
 * Sorts the visible models into solid and translucent ones and draws them in two sweeps, toon-lit
 * bodies and then outlines. A translucent model goes through DrawSolids twice, once for depth and
 * once for colour. Both sweeps share one lambda that sets each model's pose, lean and winding
 * before its mesh is drawn.
 */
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
    // On a view 1000 pixels wide, a model counts as large once one of its own units covers more
    // than 120 pixels.
    const bool isLarge = view.PixelsPerUnit(model.center) * model.scale > kLargeShareOfWidth * view.pixels.x;
    return isLarge && view.forward.y > kSteepestFrontView ? Model::Detail::CloseUp : Model::Detail::Normal;
}

View Leaning(View view, const PosedModel& model) {
    view.worldToClip *= model.lean;
    return view;
}

}  // namespace

ModelPainter::ModelPainter(MeshCache& meshes)
    : meshes_(meshes),
      toon_(shaders::kModelVertex, shaders::kModelFragment, MeshProgram::Variant::Posed),
      outline_(shaders::kOutlineVertex, shaders::kOutlineFragment, MeshProgram::Variant::Posed) {}

void ModelPainter::Draw(const View& view, const Lighting& lighting, std::span<const PosedModel> models, float alpha) {
    std::vector<const PosedModel*> solids, translucent;
    for (const PosedModel& model : models) {
        if (!Leaning(view, model).Sees(model.center, model.radius)) continue;
        (alpha * model.source->tint.a >= 1 ? solids : translucent).push_back(&model);
    }
    DrawSolids(view, lighting, solids);
    for (const PosedModel* model : translucent) DrawTranslucent(view, lighting, model, alpha * model->source->tint.a);
}

// The depth goes first, so that only the nearest surface is blended in.
void ModelPainter::DrawTranslucent(const View& view, const Lighting& lighting, const PosedModel* model, float alpha) {
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    DrawSolids(view, lighting, {&model, 1});
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glEnable(GL_BLEND);
    glBlendColor(0, 0, 0, alpha);
    // The fragment shaders write an alpha of 1, so the fade comes from the blend constant: 0.25
    // gives a quarter model and three quarters background.
    glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
    DrawSolids(view, lighting, {&model, 1});
    glDisable(GL_BLEND);
}

// All the bodies and then all the outlines, since a change of program costs as much as a small model.
void ModelPainter::DrawSolids(const View& view, const Lighting& lighting, std::span<const PosedModel* const> models) {
    const auto draw = [&](const MeshProgram& program, const PosedModel& model, MeshCache::Part part) {
        const View leaning = Leaning(view, model);
        // Replaces the matrix from Begin for each model, or one model's lean would carry over to
        // the next.
        program.Set("worldToClip", leaning.worldToClip);
        program.Set("bones", model.bones);
        program.Set("flash", Clamp01(model.source->lightLevel));
        program.Set("frost", model.source->frost);
        // A mirrored root bone reverses the winding of its triangles on screen, so the front side
        // is swapped to match.
        glFrontFace(glm::determinant(model.bones.front()) < 0 ? GL_CCW : GL_CW);
        meshes_.Draw(model.source->Shown()->MeshAt(DetailFor(leaning, model)), part);
    };

    toon_.Begin(view, lighting);
    for (const PosedModel* model : models) {
        const Color& tint = model->source->tint;
        toon_.Set("tint", Vec3(tint.r, tint.g, tint.b) * model->source->colorPow);
        draw(toon_, *model, MeshCache::Part::All);
    }
    outline_.Begin(view, lighting);
    // With the front faces culled, only the far side of the swollen body is left, and it shows as
    // a rim around the model.
    glCullFace(GL_FRONT);
    for (const PosedModel* model : models) {
        const float pixels = model->source->outline * view.pixels.y;
        if (pixels <= 0) continue;
        // Clip space is 2 units across, hence the doubling: 2 pixels on a view 1000 high give
        // 0.004.
        outline_.Set("reach", std::max(pixels, kThinnestOutlinePixels) * 2 / view.pixels);
        draw(outline_, *model, MeshCache::Part::Body);
    }
    glCullFace(GL_BACK);
}

}  // namespace ql
