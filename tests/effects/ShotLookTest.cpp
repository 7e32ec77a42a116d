/*
 * Checks that a shot's visible body keeps pointing along its flight, and that its landing mark is
 * placed, timed and removed together with the shot.
 */
#include "actors/weapons/ShotLook.h"

#include "platform/effects/FloorMark.h"
#include "platform/scene/Scenes.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using ShotLookTest = EngineTest;

TEST_F(ShotLookTest, TheBodyPointsAheadWhetherOrNotTheShotIsPitched) {
    const Ref<Object> shot = Build("{ShotLook: {body: Body}, children: {Body: {}}}");
    for (const float pitch : {0.f, 90.f}) {
        // The pitch tilts the shot itself, while the body must still look to the right.
        shot->SetRotation(Facing(kRight) * TurnAbout(kRight, pitch));
        driver.Frame();
        EXPECT_THAT(shot->Find("Body")->Forward(), IsNear(kRight));
    }
}

TEST_F(ShotLookTest, ALandingMarkGoesWithItsShot) {
    const Ref<Object> shot = Build("{ShotLook: {body: ., landingMark: /Weapon/Kit/LandingMark}}");
    shot->Get<ShotLook>()->MarkLanding({1, 0, 4}, 2);
    const Ref<Object> mark = Scenes::Find("LandingMark(Clone)");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->Get<FloorMark>()->fillTime, 2);
    Steps(10);
    EXPECT_THAT(mark->Position(), IsNear({1, 0, 4}));
    shot->SetActive(false);
    driver.Frame();
    // The mark is a clone of its own, so hiding the shot has to remove it.
    EXPECT_FALSE(mark);
}

}  // namespace
}  // namespace ql
