/*
 * Draws sprites and texts as textured quads, from pictures that are rasterised on demand and
 * cached in an atlas. Begin comes first and may empty the caches; Place then sets the transform,
 * clip, opacity and density for the draws that follow. A sprite goes out as one patch, nine
 * patches or a fan of quads, and a text as coats of glyphs, back to front. Cached regions refer to
 * atlas pages, so the caches and the atlas must be cleared together.
 */
#include "platform/ui/drawing/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/drawing/SpriteLibrary.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

constexpr Rect kWhole{{0, 0}, {1, 1}};
constexpr int kMostPages = 4;
constexpr float kLargestSpritePixels = 1024;
constexpr float kLargestEmPixels = 320;
constexpr float kRuleThickness = 0.07f;  // ems
constexpr float kUnderlineHeight = -0.16f;
constexpr float kStrikeHeight = 0.32f;

/// A few steps only, so that something that grows or shrinks is not rasterised anew in every frame.
float ScaleStep(float scale) {
    if (scale < 0.55f) return 0.5f;
    if (scale < 0.8f) return 0.75f;
    if (scale < 1.25f) return 1;
    return scale < 1.75f ? 1.5f : 2;
}

// The modes are named after the way the fill grows. At 0.25, Left keeps x from 0.75 to 1, and Down
// keeps y from 0.75 to 1, which is the top quarter as y runs up.
Rect FilledPart(const SpritePaint& paint) {
    const float rest = 1 - paint.fill;
    const auto between = [&](Vec2 from, Vec2 to) { return Rect{paint.area.At(from), paint.area.At(to)}; };
    switch (paint.fillMode) {
        case FillMode::Left: return between({rest, 0}, {1, 1});
        case FillMode::Up: return between({0, 0}, {1, paint.fill});
        case FillMode::Down: return between({0, rest}, {1, 1});
        default: return between({0, 0}, {paint.fill, 1});
    }
}

Vec2 TexturePoint(const Atlas::Region& region, Vec2 share) {
    // Shares count from the bottom but regions from the top, so y is flipped: the share (0, 1) is
    // the region's topLeft.
    return glm::mix(region.topLeft, region.bottomRight, Vec2(share.x, 1 - share.y));
}

/// Where a hand at this share of a clockwise turn from the top leaves the unit square.
Vec2 OnSquareEdge(float turn) {
    const float angle = turn * 2 * kPi;
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by twice the longer side of the hand makes that side exactly half, which lies on
    // the edge. A turn of 0.125 gives the corner (1, 1), and 0.25 gives (1, 0.5).
    return 0.5f + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

Color LitUp(Color color) {
    constexpr float kPallor = 0.3f;
    // Scaling by the strongest channel turns (0.5, 0.25, 0) into (1, 0.5, 0). The floor of 0.01
    // keeps black from dividing by zero.
    const float top = std::max({color.r, color.g, color.b, 0.01f});
    return Lerp(Color{color.r / top, color.g / top, color.b / top, color.a}, Color().WithAlpha(color.a), kPallor);
}

Color WithRgb(Color color, std::uint32_t rgb) {
    return {(rgb >> 16) / 255.0f, (rgb >> 8 & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, color.a};
}

}  // namespace

void Canvas::Begin(Vec2 windowPixels) {
    batch_.SetWindow(windowPixels);
    const float density = Root::PixelsPerUnit();
    // Starting afresh costs a frame or two, which goes unseen where a scene begins.
    const bool isNewScene = std::exchange(scene_, Scenes::Current()) != Scenes::Current();
    // Three pages last within a scene but are dropped when a new one begins. A change of density
    // drops them too, as the pictures were made for the old one. Names in brokenSprites_ stay, so
    // their errors aren't logged again.
    if (density == screenDensity_ && atlas_.PageCount() <= (isNewScene ? 1 : kMostPages)) return;
    screenDensity_ = density;
    sprites_.clear();
    glyphs_.clear();
    atlas_.Clear();
}

void Canvas::Place(const Mat4& toPixels, float alpha, const Rect& clip) {
    batch_.SetClip(clip);
    // The matrix columns say where the origin and the two unit axes land in pixels.
    origin_ = toPixels[3];
    axisX_ = toPixels[0];
    axisY_ = toPixels[1];
    alpha_ = alpha;
    // Only the scale relative to the screen is stepped. With a screen density of 2 and an axis 2.2
    // pixels long, the scale of 1.1 becomes 1 and the density stays 2.
    density_ = screenDensity_ * ScaleStep(std::max(glm::length(axisX_), glm::length(axisY_)) / screenDensity_);
}

void Canvas::Draw(const SpritePaint& paint) {
    const Svg* picture = FindSprite(paint.name);
    if (!picture || paint.fill <= 0 || paint.area.IsEmpty()) return;
    // Grow squeezes the whole picture into the filled part, where the other modes cut it off.
    if (paint.fillMode == FillMode::Grow) {
        return Draw({.name = paint.name, .area = FilledPart(paint), .color = paint.color, .additive = paint.additive});
    }
    // A full radial fill is no sector, so it can still be sliced.
    const bool isSector = paint.fillMode == FillMode::Radial && paint.fill < 1;
    if (picture->IsSliced() && !isSector) return DrawSliced(*picture, paint);

    const Vec2 stretch = paint.area.Size() / picture->Size();
    // The axis that is stretched more sets the resolution, so neither is drawn too coarsely.
    const Atlas::Region& region = ImageOf(*picture, density_ * std::max(stretch.x, stretch.y));
    if (isSector) return DrawSector(region, paint);
    DrawPatch(region, kWhole, paint.area, FilledPart(paint), TintOf(paint.color, paint.additive));
}

void Canvas::Draw(const TextLayout& layout, const TextPaint& paint) {
    const float grow = paint.outline * layout.fontSize;
    Color rim = paint.outlineColor;
    // The coats overlap, so a fading text would otherwise turn dark.
    rim.a *= alpha_;
    // The shadow is the rim's coat again, only lower. Later coats cover earlier ones, so the face
    // comes last, and it alone obeys colour tags.
    if (paint.shadow > 0) DrawCoat(layout, paint, {grow, paint.shadow * layout.fontSize, rim});
    if (grow > 0) DrawCoat(layout, paint, {grow, 0, rim});
    DrawCoat(layout, paint, {.color = paint.color, .obeysTags = true});
}

const Svg* Canvas::FindSprite(const std::string& name) {
    // A name that failed once is skipped from then on, which keeps the log to one error instead of
    // one in each frame.
    if (name.empty() || brokenSprites_.contains(name)) return nullptr;
    try {
        return &SpriteLibrary::Shared().Find(name);
    } catch (const std::exception& error) {
        brokenSprites_.insert(name);
        Log::Error("{}", error.what());
        return nullptr;
    }
}

const Atlas::Region& Canvas::ImageOf(const Svg& picture, float pixelsPerUnit) {
    const float side = std::max(picture.Size().x, picture.Size().y);
    // A picture with SoftPixels has that fixed size, whatever the scale; others grow with it up to
    // the cap.
    const float wanted =
        picture.SoftPixels() > 0 ? picture.SoftPixels() : std::min(side * pixelsPerUnit, kLargestSpritePixels);
    const float step = wanted < 128 ? 4 : 32;
    // Rounding up lets close sizes share an image: 50 becomes 52, and 200 becomes 224. The
    // picture's address is part of the key, so it must stay put while the cache lives.
    const float pixels = picture.IsSliced() ? std::ceil(wanted) : std::ceil(wanted / step) * step;
    const auto [entry, isNew] = sprites_.try_emplace({&picture, static_cast<int>(pixels)});
    if (isNew) entry->second = atlas_.Add(picture.Draw(pixels / side));
    return entry->second;
}

const Canvas::GlyphImage& Canvas::ImageOf(const Glyph& glyph, float emPixels, float grow) {
    constexpr float kSteps = 4;  // to a pixel
    // Sizes are kept in quarter pixels, so 20.3 is stored as 81 and drawn at 20.25.
    const auto size = static_cast<std::uint64_t>(std::lround(emPixels * kSteps));
    const auto growth = static_cast<std::uint64_t>(std::lround(grow * kSteps));
    // The fields must not overlap: the index has the low 24 bits, the face the next 8, and the
    // growth 16 below the size. DrawCoat's cap of 320 pixels to the em keeps the size at 1280 or
    // less.
    const auto [entry, isNew] = glyphs_.try_emplace(size << 48 | growth << 32 | glyph.face << 24 | glyph.index);
    if (isNew) {
        const GlyphPicture picture = fonts::Draw(glyph, size / kSteps, growth / kSteps);
        // Measured from the pen with y up: a top of 12 and a height of 15 put the lower edge at
        // -3.
        const Vec2 corner(picture.left, picture.top - picture.image.height);
        entry->second = {atlas_.Add(picture.image), {corner, corner + Vec2(picture.image.width, picture.image.height)}};
    }
    return entry->second;
}

void Canvas::DrawSliced(const Svg& picture, const SpritePaint& paint) {
    // Borders are in the order left, top, right, bottom, so the lower left corner takes x and w.
    const Vec2 low(picture.Borders().x, picture.Borders().w);
    const Vec2 high(picture.Borders().z, picture.Borders().y);
    const Vec2 size = paint.area.Size();
    // Ends that are cut one way only keep their shape, and corners shrink where there is no room for them.
    Vec2 scale(low.y + high.y == 0 ? size.y / picture.Size().y : 1);
    // Borders of 20 and 20 in a height of 30 shrink both axes to 0.75. A lack of width, tested
    // next, shrinks x alone.
    if (low.y + high.y > size.y) scale = Vec2(size.y / (low.y + high.y));
    if ((low.x + high.x) * scale.x > size.x) scale.x = size.x / (low.x + high.x);

    // The same four grid lines twice, in the area and as shares of the picture, so that one index
    // picks matching cells from both.
    const std::array edges{paint.area.min, paint.area.min + low * scale, paint.area.max - high * scale, paint.area.max};
    const std::array cuts{Vec2(0), low / picture.Size(), 1.0f - high / picture.Size(), Vec2(1)};
    const Atlas::Region& region = ImageOf(picture, density_ * ScaleStep(scale.y));
    const Rect shown = FilledPart(paint);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const std::array<Vec2, 4>& lines) {
                return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
            };
            // The fill cuts each patch instead of squeezing it, so corners keep their shape in a
            // partly filled bar.
            DrawPatch(region, cell(cuts), cell(edges), shown, TintOf(paint.color, paint.additive));
        }
    }
}

void Canvas::DrawSector(const Atlas::Region& region, const SpritePaint& paint) {
    const auto vertex = [&](Vec2 share) {
        return QuadBatch::Vertex{ToPixels(paint.area.At(share)), TexturePoint(region, share),
                                 TintOf(paint.color, paint.additive)};
    };
    const auto edge = [&](float turn) { return vertex(OnSquareEdge(std::min(turn, paint.fill))); };
    for (float turn = 0; turn < paint.fill; turn += 0.25f) {
        // Each quad covers a quarter turn, with its middle point on the square's corner. Turns
        // beyond the fill are held at it: at 0.3 the second quad's last two points coincide and
        // leave a triangle.
        batch_.Add(*region.texture, {vertex({0.5f, 0.5f}), edge(turn), edge(turn + 0.125f), edge(turn + 0.25f)});
    }
}

void Canvas::DrawCoat(const TextLayout& layout, const TextPaint& paint, const Coat& coat) {
    // A font size of 100 at density 4 would need 400 pixels to the em, so the density falls to 3.2
    // and the quads enlarge the glyphs.
    const float density = std::min(density_, kLargestEmPixels / layout.fontSize);
    // True when the text is upright and a glyph's pixels match the screen's one to one; only then
    // does snapping the pen keep letters sharp.
    const bool isPixelExact = axisX_.y == 0 && std::abs(axisX_.x - density) + std::abs(axisY_.y - density) < 0.002f;
    // The upper edge of the text block: align.y of 0 rests the block on the area's bottom, and 1
    // hangs it from the top.
    const float top = paint.area.min.y + (paint.area.Size().y - layout.size.y) * paint.align.y + layout.size.y;
    for (std::size_t number = 0; number < layout.lines.size(); ++number) {
        const TextLayout::Line& line = layout.lines[number];
        const Vec2 start(paint.area.min.x + (paint.area.Size().x - line.width) * paint.align.x,
                         top - layout.Baseline(number));
        for (const auto& [style, glyph, x] : line.letters) {
            Vec2 pen = start + Vec2(x, 0);
            // Snapped before the drop, so every coat rounds alike and the shadow keeps its
            // distance.
            if (isPixelExact) pen += (glm::round(ToPixels(pen)) - ToPixels(pen)) / density;
            pen.y -= coat.drop;
            const Color color = coat.obeysTags && style.rgb ? WithRgb(coat.color, *style.rgb) : coat.color;
            const auto tint = TintOf(coat.obeysTags && paint.luminous ? LitUp(color) : color);
            const GlyphImage& image = ImageOf(glyph, layout.fontSize * density, coat.grow * density);
            const Rect area{pen + image.pixels.min / density, pen + image.pixels.max / density};
            DrawPatch(image.region, kWhole, area, area, tint);

            // Starts from the x before snapping and spans the advance, so rounding the pens opens
            // no gaps in a line under several letters.
            const auto rule = [&, left = start.x + x, width = glyph.advance](float height) {
                const Vec2 corner(left, pen.y + height * layout.fontSize);
                DrawRule({corner, corner + Vec2(width, kRuleThickness) * layout.fontSize}, coat, tint);
            };
            if (style.underlined) rule(kUnderlineHeight);
            if (style.struck) rule(kStrikeHeight);
        }
    }
}

void Canvas::DrawRule(const Rect& area, const Coat& coat, QuadBatch::Tint tint) {
    // Only the height grows, since extra width would make the rules of neighbouring letters
    // overlap.
    const Rect grown = area.Grown({0, coat.grow / 2});
    if (const Svg* white = FindSprite("white")) DrawPatch(ImageOf(*white, 1), kWhole, grown, grown, tint);
}

void Canvas::DrawPatch(const Atlas::Region& region, const Rect& part, const Rect& area, const Rect& shown,
                       QuadBatch::Tint tint) {
    const Rect drawn = area.Overlap(shown);
    if (drawn.IsEmpty()) return;
    const auto vertex = [&](float x, float y) {
        const Vec2 point(x, y);
        // The share is taken from the whole area, not from the drawn part, so clipping cuts the
        // picture and doesn't squash it.
        return QuadBatch::Vertex{ToPixels(point), TexturePoint(region, part.At((point - area.min) / area.Size())),
                                 tint};
    };
    batch_.Add(*region.texture, {vertex(drawn.min.x, drawn.min.y), vertex(drawn.max.x, drawn.min.y),
                                 vertex(drawn.max.x, drawn.max.y), vertex(drawn.min.x, drawn.max.y)});
}

QuadBatch::Tint Canvas::TintOf(const Color& color, bool additive) const {
    const float alpha = alpha_ * color.a;
    const auto byte = [](float value) { return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    // Colours are premultiplied by alpha. An additive tint has alpha 0, so the usual blending for
    // such colours adds it and leaves the background undimmed.
    return {byte(color.r * alpha), byte(color.g * alpha), byte(color.b * alpha), byte(additive ? 0 : alpha)};
}

}  // namespace ql
