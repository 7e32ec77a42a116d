/*
 * Draws all the shapes into one texture, a grid of square cells filled row by row in the order of
 * Sources. A shape's index is its cell, so DrawAll and AreaOf both go by CornerOf and must agree
 * on the scale of a cell.
 */
#include "platform/effects/ShapeAtlas.h"

#include "platform/core/Assets.h"
#include "platform/ui/drawing/Svg.h"

namespace ql {
namespace {

constexpr int kColumns = 8;
constexpr int kCellPixels = 160;
/// A shape runs from -50 to 50. The margin lets a ribbon's shape run on past its ends, so that its joints don't show.
constexpr float kShapeUnits = 100;
constexpr float kCellUnits = 112;

glm::ivec2 CornerOf(int index) {
    // Index 10 is in column 2 of row 1, so its corner is at (320, 160).
    return glm::ivec2(index % kColumns, index / kColumns) * kCellPixels;
}

gl::Texture DrawAll(const std::vector<Node::Entry>& shapes) {
    const int count = shapes.size();
    Image page(kColumns * kCellPixels, CornerOf(count - 1).y + kCellPixels);
    for (int i = 0; i < count; ++i) {
        const Svg picture(fmt::format(R"-(<svg viewBox="0 0 {0} {0}"><g transform="translate({1} {1})">{2}</g></svg>)-",
                                      kCellUnits, kCellUnits / 2, shapes[i].second.Text()));
        page.Paste(picture.Draw(kCellPixels / kCellUnits), CornerOf(i).x, CornerOf(i).y);
    }
    gl::Texture texture({.width = page.width, .height = page.height, .pixels = page.bytes.data()});
    texture.BuildMipmaps();
    return texture;
}

}  // namespace

ShapeAtlas::ShapeAtlas() : texture_(DrawAll(Sources().Entries())) {}

Node ShapeAtlas::Sources() {
    return Assets::Load("effects/shapes.yaml");
}

Rect ShapeAtlas::AreaOf(EffectShape shape) const {
    const Vec2 page(texture_.Width(), texture_.Height());
    const Vec2 center = Vec2(CornerOf(shape.index)) + kCellPixels / 2.0f;
    // Covers the shape's 100 units and not the margin: 160 * 100 / 112, about 143 pixels. The
    // height is negative because page rows run downwards and min is the bottom corner.
    return Rect::Around(center / page, Vec2(1, -1) * (kCellPixels * kShapeUnits / kCellUnits) / page);
}

}  // namespace ql
