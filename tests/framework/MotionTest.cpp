/*
 * Checks the physics service against geometry worked out by hand: wall hits, homing, signed
 * angles, throws and rays against a box. The cases call the service directly and compare what it
 * returns, without running frames in between. Only the wall case builds colliders; the others pass
 * plain vectors.
 */
#include "framework/KXMath.h"
#include "framework/Single.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

class MotionTest : public EngineTest {
protected:
    // Bound once per test. A scene change destroys this service, so a test that uses the reference
    // has to stay in its scene.
    KXPhysicsSGT& physics = *Single::Physics();
};

TEST_F(MotionTest, InnerWallsStopOnlyThoseWhoMayNotPass) {
    Build("{at: [0, 0, 2.5], scale: [9, 2, 1], layer: InCollider, BoxCollider: {}}");
    Build("{at: [0, 0, 5.5], scale: [9, 2, 1], layer: Collider, BoxCollider: {}}");
    const Vec3 far = kForward * 9.f;
    // The near wall's face is at 2.5 - 0.5 = 2, so with a radius of 0.4 the point is the centre at
    // 1.6, not the contact. Passing inner walls moves it to 5 - 0.4 = 4.6.
    EXPECT_THAT(physics.CheckPlayerCollision({}, far, 0.4f).value().point, IsNear({0, 0.1f, 1.6f}, 0.02f));
    EXPECT_THAT(physics.CheckPlayerCollision({}, far, 0.4f, true).value().point, IsNear({0, 0.1f, 4.6f}, 0.02f));
    EXPECT_FALSE(physics.CheckPlayerCollision({}, kForward, 0.4f));

    const auto distances = [&](bool passInner, bool passOuter) {
        std::vector<long> found;
        for (const RayHit& hit : physics.CheckRayAllCollision({}, far, passInner, passOuter))
            found.push_back(std::lround(hit.distance));
        return found;
    };
    // The flags work as a pair, not one per wall: only false with true finds both faces, nearest
    // first.
    EXPECT_THAT(distances(false, true), testing::ElementsAre(2, 5));
    EXPECT_THAT(distances(true, false), testing::ElementsAre(5));
    EXPECT_THAT(distances(true, true), testing::ElementsAre(2));
}

TEST_F(MotionTest, AHomingShotTurnsByItsLimitAndStopsOnItsTarget) {
    const Homing homing{.vTarget = kForward * 10.f, .fSpeed = 7};
    // One call turns by at most 4 degrees: 30 becomes 26, while 3 is within the limit and ends at
    // 0 without overshooting.
    for (const auto& [off, left] : {std::pair(3.f, 0.f), {30.f, 26.f}, {-30.f, -26.f}}) {
        Vec3 position, direction = Yawed(kForward, off);
        physics.GuidedMissile(position, direction, homing);
        EXPECT_THAT(direction, IsNear(Yawed(kForward, left)));
        for (int step = 0; step < 100; ++step) physics.GuidedMissile(position, direction, homing);
        EXPECT_EQ(position, homing.vTarget);
    }
}

TEST_F(MotionTest, AnglesAreSignedAndOppositeDirectionsNeverGiveZero) {
    EXPECT_NEAR(physics.GetAngleToPosition(kRight, kForward, false), -90, 0.01);
    EXPECT_NEAR(physics.GetAngleToPosition(kForward, kRight + kUp, true), 90, 0.01);
    EXPECT_NEAR(physics.GetAngleToPosition({}, kRight, false), 90, 0.01);
    for (int degrees = 0; degrees < 360; ++degrees) {
        // Opposite vectors have a cross product of about zero, so the sign is arbitrary and only
        // the size is checked.
        const Vec3 direction = Yawed(kForward, degrees) * 3.f;
        EXPECT_NEAR(std::abs(physics.GetAngleToPosition(direction, -direction, true)), 180, 0.1) << degrees;
    }
}

TEST_F(MotionTest, ASolvedThrowLandsOnItsTarget) {
    const Vec3 source(1, 2, 1), target(4, 0, 5);
    const LaunchSolution launch = physics.FindSpeed(source, target, 9, physics.Gravity, 1).value();
    EXPECT_NEAR(glm::length(launch.velocity), 9, 1e-3);
    EXPECT_THAT(physics.GetPosToZeroHeight(source, launch.velocity, physics.Gravity, 1), IsNear(target, 0.01f));
    // Gravity is not in this sum, so only the horizontal part can match and the height is dropped.
    EXPECT_THAT(WithY(source + launch.velocity * launch.seconds, 0), IsNear(target, 0.01f));
    EXPECT_FALSE(physics.FindSpeed(source, target, 2, physics.Gravity, 1));
}

TEST_F(MotionTest, ARayMeetsABoxOnlyAheadAndWithinReach) {
    const Bounds box{{-1, -1, 4}, {1, 1, 6}};
    EXPECT_TRUE(physics.CollisionToBox(box, {}, kForward, 4.1f));
    EXPECT_FALSE(physics.CollisionToBox(box, {}, kForward, 3.9f));
    EXPECT_FALSE(physics.CollisionToBox(box, {}, -kForward, 9));
    EXPECT_FALSE(physics.CollisionToBox(box, {2, 0, 0}, kForward, 9));
}

}  // namespace
}  // namespace ql
