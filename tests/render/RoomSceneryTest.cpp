/*
 * Builds one room layout with the scenery of each chapter and checks that no pixel shows the
 * camera's background. The test swaps in its own layout files, places the camera near both ends of
 * the room and has VoidPixels render each view twice.
 */
#include "platform/core/Assets.h"
#include "platform/render/Camera.h"
#include "stage/rooms/RoomScenes.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

class RoomSceneryTest : public EngineTest {
protected:
    /// The tallest screen.
    RoomSceneryTest() : EngineTest({.size = {90, 210}, .launch = false}) {}

    /// How many pixels let the camera's background show.
    int VoidPixels() {
        // Solid scenery looks the same on black and on white, so a pixel that differs by more than
        // 100 lets the background through. No frame runs between the two captures, so nothing else
        // can change.
        Camera::Main()->background = {0, 0, 0};
        const Image onBlack = driver.Capture();
        Camera::Main()->background = {1, 1, 1};
        const Image onWhite = driver.Capture();
        int count = 0;
        // Pixels are four bytes, and the first channel is enough because both backgrounds are grey
        // tones. The bytes widen to int before subtracting, so a negative difference cannot wrap.
        for (std::size_t i = 0; i < onBlack.bytes.size(); i += 4) count += onWhite.bytes[i] - onBlack.bytes[i] > 100;
        return count;
    }
};

TEST_F(RoomSceneryTest, NoChapterShowsAVoidFromEitherEndOfARoom) {
    const Ref<Object> camera = Build("{turn: [60, 0, 0], Camera: {size: 12.18}}");
    for (int chapter = 1; chapter <= 5; ++chapter) {
        Assets::Provide(fmt::format("rooms/chapter{}.yaml", chapter), R"(
            layouts:
              Small:
                center: 60
                grid: |
                  ~ ~ . . . . . # #
                  . . . # ~ # . . .
                  # . . . P . . . ~)");
        const RoomLayout layout(chapter, "Small");
        const Ref<Object> room = Templates::Build(DescribeGeometry(layout));
        for (const float end : {-1.6f, 1.6f}) {
            // The layout's centre is 60, so the camera looks from z 58.4 and 61.6.
            camera->SetPosition({0, 5, 60 + end});
            driver.Frame();
            EXPECT_EQ(VoidPixels(), 0) << "chapter " << chapter << " at " << end;
        }
        // A room left standing would cover gaps in the next chapter's scenery at the same place.
        room->DestroyNow();
    }
}

}  // namespace
}  // namespace ql
