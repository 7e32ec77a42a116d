#pragma once

#include <string>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace ql {

/// The way in which a sprite is uncovered as its fill grows. Radial goes clockwise from the top, and Grow
/// draws the whole of it narrower, so that a bar keeps its round end.
QL_ENUM(FillMode, Right, Left, Up, Down, Radial, Grow);

struct SpritePaint {
    const std::string& name;
    Rect area;
    Color color;
    FillMode fillMode = FillMode::Right;
    float fill = 1;
    bool additive = false;
};

struct TextPaint {
    Rect area;
    Vec2 align;  ///< the share of the spare room that is left of and below the text
    Color color;
    Color outlineColor;
    float outline = 0;  ///< in ems
    float shadow = 0;   ///< in ems
    bool luminous = false;
};

}  // namespace ql
