#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/drawing/Atlas.h"
#include "platform/ui/drawing/Paint.h"
#include "platform/ui/drawing/QuadBatch.h"
#include "platform/ui/text/TextLayout.h"

namespace ql {

class Svg;

/// Draws sprites and text for widgets, rasterising each at the resolution it is first seen at. It needs a GL context.
class Canvas {
public:
    void Begin(Vec2 windowPixels);
    /// What follows is given in a widget's own units, and cut to `clip`, which is in pixels.
    void Place(const Mat4& toPixels, float alpha, const Rect& clip);
    void Draw(const SpritePaint& paint);
    void Draw(const TextLayout& layout, const TextPaint& paint);
    /// Draws all that is waiting.
    void Flush() { batch_.Flush(); }

private:
    struct GlyphImage {
        Atlas::Region region;
        Rect pixels;  ///< from the pen
    };

    /// One coat of a text: its shadow, its outline or its letters.
    struct Coat {
        float grow = 0;
        float drop = 0;
        Color color;
        bool obeysTags = false;
    };

    const Svg* FindSprite(const std::string& name);
    const Atlas::Region& ImageOf(const Svg& picture, float pixelsPerUnit);
    const GlyphImage& ImageOf(const Glyph& glyph, float emPixels, float grow);

    void DrawSliced(const Svg& picture, const SpritePaint& paint);
    void DrawSector(const Atlas::Region& region, const SpritePaint& paint);
    void DrawCoat(const TextLayout& layout, const TextPaint& paint, const Coat& coat);
    void DrawRule(const Rect& area, const Coat& coat, QuadBatch::Tint tint);
    /// Draws the part of `area` that is inside `shown`, with the share `part` of the region.
    void DrawPatch(const Atlas::Region& region, const Rect& part, const Rect& area, const Rect& shown,
                   QuadBatch::Tint tint);

    Vec2 ToPixels(Vec2 point) const { return origin_ + axisX_ * point.x + axisY_ * point.y; }
    QuadBatch::Tint TintOf(const Color& color, bool additive = false) const;

    QuadBatch batch_;
    Atlas atlas_;
    std::map<std::pair<const Svg*, int>, Atlas::Region> sprites_;
    std::unordered_map<std::uint64_t, GlyphImage> glyphs_;
    std::set<std::string> brokenSprites_;
    std::string scene_;
    float screenDensity_ = 1;  ///< pixels to a unit of an unscaled widget

    Vec2 origin_{0, 0};
    Vec2 axisX_{1, 0};
    Vec2 axisY_{0, 1};
    float alpha_ = 1;
    float density_ = 1;  ///< pixels to a unit that the present widget is rasterised at
};

}  // namespace ql
