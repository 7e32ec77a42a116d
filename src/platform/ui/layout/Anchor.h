#pragma once

#include <optional>

#include "platform/ui/layout/Arranger.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

/// Counts its object's position from a spot of the nearest widget above it, and may stretch its own widget to that
/// one's edges. It only adds to the position, so code can still shift the object; to set or tween the position
/// outright, anchor a plain parent instead.
class Anchor : public Arranger {
public:
    void Describe(Members& members) override;
    void Arrange() override;

    Spot to = Spot::Center;
    /// The left and right margins.
    std::optional<Vec2> stretchX;
    /// The top and bottom margins.
    std::optional<Vec2> stretchY;
    /// Keeps clear of notches, when the widget above is the root.
    bool safe = false;

private:
    void OnCreated() override { Arrange(); }
    std::optional<Rect> Frame() const;

    Vec2 added_;
};

}  // namespace ql
