#pragma once

#include "platform/ui/widgets/Panel.h"

namespace ql {

/// The panel that covers the screen, with the origin in its middle, wherever its object stands. It scales its object
/// so that the screen is 2 world units high. Among roots of one `depth`, the one shown last is on top.
class Root : public Panel {
public:
    static constexpr float kDesignWidth = 720;
    static constexpr float kDesignHeight = 1280;

    /// The design size, and more along one side when the screen has other proportions.
    static Vec2 ScreenSize();
    static float PixelsPerUnit();
    /// The part of the screen that no notch or bar hides.
    static Rect SafeArea();
    /// From pixels, counted from the bottom left, to the units of any root.
    static Vec2 ToUnits(Vec2 pixels);
    /// Empty when no root is shown.
    static Ref<Root> Lowest();

    Vec2 Size() const override { return ScreenSize(); }
    /// The world position under the finger.
    Vec3 TouchPoint() const;
    void FitScale();

private:
    void OnCreated() override { FitScale(); }
    void OnEnabled() override;
    void OnDisabled() override;
};

}  // namespace ql
