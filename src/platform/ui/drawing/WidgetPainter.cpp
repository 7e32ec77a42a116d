#include "platform/ui/drawing/WidgetPainter.h"

#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

/// Outlines and shadows reach this many pixels beyond a label's bounds.
constexpr float kOverhang = 16;

}  // namespace

void WidgetPainter::Paint(std::span<const Screen::Item> items) {
    canvas_.Begin(Device::Current().screenSize);
    for (const Screen::Item& item : items) {
        if (item.widget) Guarded([&] { PaintWidget(item); });
    }
    canvas_.Flush();
}

void WidgetPainter::PaintWidget(const Screen::Item& item) {
    if (item.widget->Bounds().Transformed(item.toPixels).Grown(Vec2(kOverhang)).Overlap(item.clip).IsEmpty()) return;
    canvas_.Place(item.toPixels, item.alpha, item.clip);
    item.widget->Draw(canvas_);
}

}  // namespace ql
