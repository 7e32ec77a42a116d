#pragma once

#include "support/EngineTest.h"

namespace ql {

/// A screen of 720 x 1280 pixels, so that a pixel is a unit.
class WidgetTest : public EngineTest {
protected:
    WidgetTest() : EngineTest({.size = {720, 1280}, .launch = false}) {}

    /// The driver's point for a position on the screen in UI units.
    static Vec2 At(float x, float y) { return {360 + x, 640 - y}; }

    /// Builds a root with these children, and lets it settle for a frame.
    Ref<Object> Show(const std::string& children, int depth = 0) {
        const Ref<Object> root = Build(fmt::format("{{Root: {{depth: {}}}, children: {{{}}}}}", depth, children));
        driver.Frame();
        return root;
    }
};

}  // namespace ql
