#pragma once

#include "platform/ui/widgets/Widget.h"

namespace ql {

/// A group of widgets that may be cut to the panel's rectangle, for the eye and for touches.
class Panel : public Widget {
public:
    void Describe(Members& members) override;

    Rect Bounds() const override;
    /// The rectangle's centre (x, y) and size (z, w).
    Vec4 ClipRegion() const;
    void SetClipRegion(Vec4 region);

    bool clips = false;

private:
    Vec2 offset_;
};

}  // namespace ql
