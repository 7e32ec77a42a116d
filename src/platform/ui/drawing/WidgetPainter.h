#pragma once

#include <span>

#include "platform/ui/Screen.h"
#include "platform/ui/drawing/Canvas.h"

namespace ql {

/// Draws a screen's items in order. Making one needs a GL context.
class WidgetPainter {
public:
    void Paint(std::span<const Screen::Item> items);

private:
    void PaintWidget(const Screen::Item& item);
    void PaintModel(const Screen::Item& item);

    Canvas canvas_;
    /// No widget has been drawn since the last model.
    bool amongModels_ = false;
};

}  // namespace ql
