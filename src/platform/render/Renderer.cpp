/*
 * Draws a frame in two parts: the world through the main camera, then single objects among the
 * widgets, one group after another. The world goes in a fixed order: shadow map, scenery, overlays
 * on the floor, models, overlays in the world. DrawWorld comes first in a frame, since it resets
 * the count of depth slices that BeginWidgetGroup hands out and DrawAmongWidgets draws into.
 * Solids and overlays need opposite GL state, so it is set afresh before each stage.
 */
#include "platform/render/Renderer.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/render/ModelView.h"
#include "platform/render/Overlay.h"
#include "platform/render/Roster.h"
#include "platform/render/passes/ModelPainter.h"
#include "platform/render/passes/SceneryPainter.h"
#include "platform/render/passes/ShadowMap.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Object.h"

namespace ql {
namespace {

// So many widget groups share the depth buffer between two clears. More slices mean fewer clears,
// but less depth precision within each group.
constexpr int kDepthSlices = 16;
/// Models are seen from the front among the widgets, so their light comes from over the player's shoulder.
const Lighting kWidgetLighting{.direction = {0.45f, -0.55f, 0.7f}};

void ClearScreen(const Color& color) {
    // glClear obeys the depth mask, so with depth writes off the old depths would stay.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Must run again after DrawOverlays, which leaves culling off and blending on. Front faces wind
// clockwise on screen.
void BeginSolids() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
}

/// Runs `draw` on each live overlay, in the state that `Overlay` promises.
void DrawOverlays(const std::vector<Ref<Overlay>>& overlays, const auto& draw) {
    // The state is set again for each overlay, because the one before may have changed it.
    for (const Ref<Overlay> overlay : overlays) {
        glEnable(GL_DEPTH_TEST);
        glDepthMask(GL_FALSE);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        // Expects colours already multiplied by their alpha, and leaves the alpha of the
        // framebuffer as it was.
        glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
        if (overlay) Guarded([&] { draw(*overlay); });
    }
    glDepthMask(GL_TRUE);
}

/// The world's models that may be seen or cast a shadow into view.
std::vector<PosedModel> ModelsIn(const View& view) {
    std::vector<PosedModel> models;
    for (const Ref<ModelView> model : Roster<ModelView>::All()) {
        // Models of the widget layer are left to DrawAmongWidgets.
        if (model->Owner().layer == Layers::kWidgets || model->tint.a <= 0) continue;
        PosedModel posed(*model);
        // The radius grows by the longest shadow, so that a model just off screen still casts its
        // shadow into view.
        if (!view.Sees(posed.center, posed.radius + ShadowMap::kLongestShadow)) continue;
        posed.lean = ModelView::LeanOf(model->Owner(), view);
        models.push_back(std::move(posed));
    }
    return models;
}

}  // namespace

struct Renderer::Painters {
    // Declared first because the painters below are constructed from it, so it also outlives them.
    MeshCache meshes;
    ShadowMap shadows{meshes};
    SceneryPainter scenery{meshes};
    ModelPainter models{meshes};
};

void Overlay::Add(Overlay& overlay) {
    Renderer::Current().overlays_.push_back(overlay);
}

Renderer::Renderer() = default;

// Defined here, where Painters is complete, because the unique_ptr needs the whole type to delete
// it.
Renderer::~Renderer() = default;

Renderer& Renderer::Current() {
    return Global<Renderer>();
}

Renderer::Painters& Renderer::Ready() {
    if (!painters_) painters_ = std::make_unique<Painters>();
    return *painters_;
}

void Renderer::DrawWorld() {
    // Makes the first widget group of this frame clear the depths that the world leaves.
    slicesLeft_ = 0;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return ClearScreen(Camera::kUsualBackground);
    Painters& painters = Ready();
    const View view = camera->DrawnView();
    const Lighting lighting = Light::Current();
    const std::vector<PosedModel> models = ModelsIn(view);
    const std::vector<SeenChunk> chunks = ChunksIn(view);

    painters.shadows.Draw(view, lighting, chunks, models);
    ClearScreen(camera->background);
    // The last widget group left the range narrowed to its own slice.
    glDepthRangef(0, 1);
    BeginSolids();
    painters.scenery.Draw(view, lighting, painters.shadows, chunks);
    // Each flush lets the rasteriser start on what it has, while the rest of the frame is still being prepared.
    glFlush();
    DrawOverlays(overlays_, [&](Overlay& overlay) { overlay.DrawOnFloor(view); });
    BeginSolids();
    painters.models.Draw(view, lighting, models);
    glFlush();
    DrawOverlays(overlays_, [&](Overlay& overlay) { overlay.DrawInWorld(view); });
    glFlush();
    painters.meshes.DropUnused();
}

// A model counts even while it is hidden or not running; DrawAmongWidgets checks that when it
// draws.
bool Renderer::DrawsFor(const Object& object) const {
    const auto draws = [&](Ref<Overlay> overlay) { return overlay && overlay->DrawsFor(object); };
    return object.Get<ModelView>() || std::ranges::any_of(overlays_, draws);
}

// Slices are handed out from far to near. The first group clears the depths and gets 15/16 to 1,
// the second 14/16 to 15/16, and the sixteenth 0 to 1/16. A seventeenth finds no slice left, so it
// clears again and restarts at the far end.
void Renderer::BeginWidgetGroup() {
    if (slicesLeft_ == 0) {
        glDepthMask(GL_TRUE);
        glClear(GL_DEPTH_BUFFER_BIT);
        slicesLeft_ = kDepthSlices;
    }
    --slicesLeft_;
    glDepthRangef(static_cast<float>(slicesLeft_) / kDepthSlices, (slicesLeft_ + 1.f) / kDepthSlices);
}

void Renderer::DrawAmongWidgets(const Object& object, const Mat4& toPixels, float alpha) {
    // A scale of zero on some axis flattens the object, so nothing is drawn.
    if (glm::determinant(toPixels) == 0) return;
    const Vec2 pixels = Device::Current().screenSize;
    const Mat4 projection = glm::orthoLH_NO(0.f, pixels.x, 0.f, pixels.y, -2 * pixels.y, 2 * pixels.y);
    // The painters place things by their world matrix, so its inverse is put in to cancel it:
    // world to object space, then to pixels, then to clip space.
    const View view{.worldToClip = projection * toPixels * glm::inverse(object.WorldMatrix()), .pixels = pixels};

    if (const Ref<ModelView> model = object.Get<ModelView>(); model && model->IsRunning() && model->Shown()) {
        BeginSolids();
        Ready().models.Draw(view, kWidgetLighting, std::array{PosedModel(*model)}, alpha);
    }
    DrawOverlays(overlays_, [&](Overlay& overlay) {
        if (overlay.DrawsFor(object)) overlay.DrawAmongWidgets(object, view, alpha);
    });
}

}  // namespace ql
