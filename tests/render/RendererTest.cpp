/*
 * Renders small scenes at 90 by 160 pixels and compares single pixels. At turns a world point into
 * a screen point through the camera and AtPixel draws a frame and reads the colour there, so
 * changes made just before a call are visible in it. The models mostly use glow and pure colours,
 * which lets tests expect exact values.
 */
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/ModelView.h"
#include "platform/ui/layout/FollowTarget.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using Rgb = glm::ivec3;

class RendererTest : public EngineTest {
protected:
    RendererTest() : EngineTest({.size = {90, 160}, .launch = false}) {}

    /// The game's camera, ten pixels to a unit, on black.
    void SetUp() override {
        // Size is half the height: 16 units over 160 pixels make ten pixels to a unit, and the
        // view is 9 units wide.
        camera = Build("{at: [0, 5, 0], turn: [60, 0, 0], Camera: {size: 8, background: '000000'}}")->Get<Camera>();
    }

    /// From the bottom left.
    Rgb AtPixel(Vec2 point) {
        driver.Frame();
        const Image picture = driver.Capture();
        // The image starts with its top row, so y is turned over.
        const uint8_t* pixel = picture.Pixel(point.x, picture.height - point.y);
        return {pixel[0], pixel[1], pixel[2]};
    }
    Rgb At(Vec3 point) { return AtPixel(camera->WorldToScreen(point)); }

    Ref<Camera> camera;
};

TEST_F(RendererTest, AModelIsDrawnWhereTheCameraSaysEvenBehindIt) {
    const Vec3 behind(3, 0, -5);
    const Ref<Object> ball = Build("{at: [3, 0, -5], model: {pieces: [{ball: 1, color: c80000, glow: 1}]}}");
    const Vec3 viewport = camera->WorldToViewport(behind);
    EXPECT_NEAR(viewport.x, 0.5 + 3 / 9.0, 1e-4);
    // The point (0, 0, -12) lies about 1.7 units behind the camera's plane, yet its depth must
    // still come out positive.
    EXPECT_GT(camera->WorldToViewport({0, 0, -12}).z, 0);
    EXPECT_EQ(At(behind), Rgb(200, 0, 0));
    EXPECT_EQ(At({-3, 0, -5}), Rgb(0));

    const Ref<ModelView> view = ball->Get<ModelView>();
    // Halves the colour from 200 to 100. The light level set next brightens it towards white,
    // which is why green rises from 0 as well.
    view->SetFloat("_ColorPow", 0.5f);
    EXPECT_EQ(At(behind), Rgb(100, 0, 0));
    view->SetFloat("_LightLevel", 1);
    EXPECT_GT(At(behind).r, 200);
    EXPECT_GT(At(behind).g, 60);
    view->SetEnabled(false);
    EXPECT_EQ(At(behind), Rgb(0));
}

TEST_F(RendererTest, ShadowsFallOnSceneryOnlyWhileTheLightCastsThem) {
    const Ref<Light> light = Build("{turn: [45, 90, 0], Light: {}}")->Get<Light>();
    Build("Scenery: {model: {pieces: [{disc: 20, turn: [-90, 0, 0], color: '808080'}]}}");
    // The light falls at 45 degrees towards positive x, so from height 3 the shadow moves 3 to the
    // right, from x -1 to x 2. That is the point compared with lit ground below.
    Build("{at: [-1, 3, 2], model: {pieces: [{ball: 1}]}}");
    const Rgb lit = At({-3, 0, 0});
    EXPECT_LT(At({2, 0, 2}).r, lit.r - 30);
    light->shadows = false;
    EXPECT_EQ(At({2, 0, 2}), lit);
}

TEST_F(RendererTest, ModelsAmongWidgetsKeepTheirOrderAndTheirPanelsClip) {
    Build(R"(
        Root: {}
        children:
          Window:
            size: 320
            Panel: {clips: true}
            children:
              Near: {layer: 5, at: [0, 0, -900], scale: 300, model: {pieces: [{ball: 1, color: c80000, glow: 1}]}}
          Cover: {sprite: white, color: 00c800, size: [720, 100], at: [0, 100]}
          Far: {layer: 5, at: [0, 0, 900], scale: 40, model: {pieces: [{ball: 1, color: 0000c8, glow: 1}]}})");
    // The screen is 720 units wide on 90 pixels, so 8 units make a pixel, counted from the centre
    // at (45, 80).
    const auto atUnits = [&](Vec2 units) { return AtPixel(Vec2(45, 80) + units / 8.f); };
    EXPECT_EQ(atUnits({0, -100}), Rgb(200, 0, 0));
    // The ball's radius of 300 reaches this point, but the 320 window ends at -160, so its panel
    // must cut the ball off.
    EXPECT_EQ(atUnits({0, -220}), Rgb(0));
    // Cover spans y 50 to 150 and comes after Window, so it hides the ball despite the ball's z of
    // -900. By the same rule Far, the last child, shows over Near below.
    EXPECT_EQ(atUnits({0, 100}), Rgb(0, 200, 0));
    EXPECT_EQ(atUnits({0, 0}), Rgb(0, 0, 200));
}

TEST_F(RendererTest, AFollowerStaysOverItsTargetAsTheCameraMoves) {
    const Ref<Object> target = Build("at: [2, 0, 4]");
    // The shifted root and the moved, doubled group make sure the follower takes its parents'
    // poses into account when it places itself.
    const Ref<Object> root = Build(R"(
        at: [50, 0, 0]
        Root: {}
        children: {Group: {at: [30, 40], scale: 2, children: {Bar: {sprite: white, size: 20, FollowTarget: {}}}}})");
    root->GetInChildren<FollowTarget>()->target = target;
    EXPECT_EQ(At(target->Position()), Rgb(255));
    camera->Owner().SetPosition({0, 5, 4});
    EXPECT_EQ(At(target->Position()), Rgb(255));
    // Seen from the moved camera, this point is where the target was on screen before, so the bar
    // must have left its old place.
    EXPECT_EQ(At({2, 0, 8}), Rgb(0));
}

}  // namespace
}  // namespace ql
