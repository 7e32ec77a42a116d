/*
 * Draws sprites and small widget trees and looks at the resulting pixels, singly or as a whole.
 * Bad names are checked through the error they raise.
 */
#include "platform/ui/drawing/SpriteLibrary.h"
#include "widgets/WidgetTest.h"

namespace ql {
namespace {

using Drawing = WidgetTest;

Vec3 ColorAt(const Image& image, Vec2 point) {
    const uint8_t* pixel = image.Pixel(point.x, point.y);
    return Vec3(pixel[0], pixel[1], pixel[2]) / 255.0f;
}

TEST_F(Drawing, EverySpriteDrawsSomething) {
    // An image whose bytes are all 0 shows nothing, and only the sprite named blank may be like
    // that.
    for (const std::string& name : SpriteLibrary::Shared().Names()) {
        const Image image = SpriteLibrary::Shared().Find(name).Draw(0.25f);
        EXPECT_EQ(std::ranges::max(image.bytes) == 0, name == "blank") << name;
    }
}

TEST_F(Drawing, AnUnknownSpriteOrKeyIsAnErrorWithItsLine) {
    for (const char* key : {"sprite", "label"}) {
        // The bad entry stands on the second line of the template, which the message must name as
        // ":2".
        EXPECT_THAT([key] { Build(fmt::format("at: [0, 0]\n{}: Nonsense", key)); },
                    testing::ThrowsMessage<AssetError>(testing::HasSubstr(":2")));
    }
}

TEST_F(Drawing, ClipsFillsAndFades) {
    Show(R"(
        Back: {sprite: white, color: "000000", stretch: 0},
        Window: {at: [0, 300], Panel: {size: 100, clips: true}, color: ffffff80,
                 children: {Red: {sprite: white, color: ff0000, size: 300}}},
        Bar: {Sprite: {name: white, size: [400, 50], fill: 0.25}},
        Dial: {at: [0, -300], Sprite: {name: circle, size: 200, fillMode: Radial, fill: 0.375}})");
    const Image image = driver.Capture();
    // The window ends at x = 50, so the red is cut off at 60, and alpha 80 (128 of 255) halves it
    // over black. A quarter of the bar fills -200 to -100. The dial fills 0.375 of a turn, 135
    // degrees clockwise from the top: the point at (60, -330) lies at about 117 and is white, the
    // one at (30, -360) at about 153 and is black.
    const std::pair<Vec2, Vec3> expected[] = {
        {At(40, 300), {0.5f, 0, 0}}, {At(60, 300), Vec3(0)},  {At(-110, 0), Vec3(1)},  {At(-90, 0), Vec3(0)},
        {At(30, -250), Vec3(1)},     {At(60, -330), Vec3(1)}, {At(30, -360), Vec3(0)}, {At(-30, -250), Vec3(0)},
    };
    for (const auto& [point, color] : expected) {
        EXPECT_THAT(ColorAt(image, point), IsNear(color, 0.02f)) << point.x << ", " << point.y;
    }
}

}  // namespace
}  // namespace ql
