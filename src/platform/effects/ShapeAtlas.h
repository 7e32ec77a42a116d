#pragma once

#include "platform/effects/Look.h"
#include "platform/render/gl/Texture.h"

namespace ql {

/// Every effect shape on one texture, so that all effects draw in one call. Making one needs a GL context.
class ShapeAtlas {
public:
    ShapeAtlas();

    /// The SVG body of each shape, by name.
    static Node Sources();

    /// The shape's texture coordinates; `min` is its bottom left corner.
    Rect AreaOf(EffectShape shape) const;
    void Bind() const { texture_.Bind(); }

private:
    gl::Texture texture_;
};

}  // namespace ql
