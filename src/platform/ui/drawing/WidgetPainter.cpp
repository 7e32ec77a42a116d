/*
 * Widgets gather in the canvas's batch, while models are drawn at once by the renderer. To keep
 * the items in order, the batch is flushed before each model and once at the end.
 */
#include "platform/ui/drawing/WidgetPainter.h"

#include <GLES3/gl3.h>

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/Renderer.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

/// Outlines and shadows reach this many pixels beyond a label's bounds.
constexpr float kOverhang = 16;

}  // namespace

void WidgetPainter::Paint(std::span<const Screen::Item> items) {
    canvas_.Begin(Device::Current().screenSize);
    amongModels_ = false;
    for (const Screen::Item& item : items) {
        Guarded([&] { item.widget ? PaintWidget(item) : PaintModel(item); });
    }
    canvas_.Flush();
}

void WidgetPainter::PaintWidget(const Screen::Item& item) {
    // A widget skipped here leaves amongModels_ alone, so models on either side of it still share
    // a group.
    if (item.widget->Bounds().Transformed(item.toPixels).Grown(Vec2(kOverhang)).Overlap(item.clip).IsEmpty()) return;
    canvas_.Place(item.toPixels, item.alpha, item.clip);
    item.widget->Draw(canvas_);
    amongModels_ = false;
}

void WidgetPainter::PaintModel(const Screen::Item& item) {
    Renderer& renderer = Renderer::Current();
    if (!renderer.DrawsFor(*item.object)) return;
    canvas_.Flush();
    // Only the first model after a drawn widget, or the first of the frame, begins a group.
    if (!std::exchange(amongModels_, true)) renderer.BeginWidgetGroup();
    QuadBatch::Scissor(item.clip);
    renderer.DrawAmongWidgets(*item.object, item.toPixels, item.alpha);
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace ql
