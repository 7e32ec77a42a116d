/*
 * Checks how ordinary monsters aim, time and place their attacks in a bare room built by Meet.
 * NextFan and WaterBalls turn live objects into angles and offsets measured from the heroine, so
 * that the tests can compare them with plain lists. A test that meets several monsters in turn
 * restarts the driver between them.
 */
#include "actors/hitboxes/LaserLine.h"
#include "actors/hitboxes/MobWeaponCollision.h"
#include "monsters/FightTest.h"
#include "platform/effects/Line.h"

namespace ql {
namespace {

using enum eAction;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

// A bound for the loops below, so that a monster that never leaves its attack or never shoots
// fails the test instead of hanging it.
constexpr int kFramesInAnAttack = 300;

class PatternsTest : public FightTest {
protected:
    /// The shots of its next attack, as degrees off the line to the heroine.
    std::vector<float> NextFan() {
        EXPECT_TRUE(ComesTo(Attck));
        const Vec3 aim = Heroine().GetPosition() - monster->GetPosition();
        std::vector<float> angles;
        for (int frame = 0; frame < kFramesInAnAttack && monster->State() == Attck; ++frame) {
            for (const Ref<WeaponActor> shot : NewShots()) {
                const Vec3 way = shot->m_vDirection;
                // The signed angle between the two directions seen from above. An aim of (0, 0, 1)
                // and a way of (1, 0, 1) give atan2(1, 1), which is 45 degrees. Lengths cancel
                // out, so neither needs normalising.
                angles.push_back(glm::degrees(std::atan2(glm::cross(aim, way).y, aim.x * way.x + aim.z * way.z)));
            }
        }
        return angles;
    }

    static std::vector<Vec3> WaterBalls() {
        std::vector<Vec3> offsets;
        for (const Ref<MobWeaponCollision> ball : Scenes::FindAll<MobWeaponCollision>()) {
            offsets.push_back(ball->Owner().Position() - Heroine().GetPosition());
        }
        return offsets;
    }
};

TEST_F(PatternsTest, FansSpreadAboutTheHeroine) {
    // In the order of launching, which Pointwise respects: the archer's straight shot comes first,
    // then eight shots 14 degrees apart.
    const std::map<std::string, std::vector<float>> fans{
        {"ElfRanger", {-10, 10}},
        {"SkeletonMage", {-32, -16, 0, 16}},
        {"SkeletonProArcher3", {0, -49, -35, -21, -7, 7, 21, 35, 49}},
    };
    for (const auto& [name, angles] : fans) {
        Meet(name);
        EXPECT_THAT(NextFan(), Pointwise(FloatNear(1.5f), angles)) << name;
        driver.Restart();
    }
}

TEST_F(PatternsTest, TheSkeletonArcherShootsTwiceInTheFifthChapter) {
    Meet("SkeletonArcher", 5, 5);
    EXPECT_EQ(NextFan().size(), 2u);
}

TEST_F(PatternsTest, TheSkeletonArchersArrowsBounceOnlyBeforeTheFourthChapter) {
    for (const auto& [chapter, bounces] : {std::pair{3, true}, std::pair{5, false}}) {
        Meet("SkeletonArcher", 5, chapter);
        ASSERT_TRUE(ComesTo(Attck));
        Heroine().SetPosition({3, 0, 0}, false, true);
        std::vector<Ref<WeaponActor>> shots;
        for (int frame = 0; frame < kFramesInAnAttack && shots.empty(); ++frame) shots = NewShots();
        ASSERT_FALSE(shots.empty());
        // The arrow flies towards -z at first, so a positive z means that it has come back off a
        // wall. Where no bounce is expected, the wait has to run out.
        EXPECT_EQ(driver.WaitUntil([&] { return shots.front()->m_vDirection.z > 0; }, 3), bounces) << chapter;
        driver.Restart();
    }
}

TEST_F(PatternsTest, AimLinesShowUntilTheShot) {
    const auto linesShown = [] {
        return std::ranges::count_if(Scenes::FindAll<LaserLine>(),
                                     [](Ref<LaserLine> laser) { return laser->Owner().Get<Line>()->IsRunning(); });
    };
    Meet("Knight");
    ASSERT_TRUE(ComesTo(Attck));
    driver.Wait(0.2);
    EXPECT_EQ(linesShown(), 3);
    driver.Wait(0.4);
    EXPECT_EQ(linesShown(), 0);
}

TEST_F(PatternsTest, TheDruidsBallsWaitAroundTheHeroineThenCloseInOnWhereSheStood) {
    Meet("Druid");
    // Away from the wall behind her, in which a ball would burst.
    Heroine().SetPosition(kForward, false, true);
    ASSERT_TRUE(driver.WaitUntil([] { return !WaterBalls().empty(); }));
    driver.Wait(0.9);
    EXPECT_THAT(WaterBalls(), ElementsAre(IsNear({2.5f, 0.75f, 0}), IsNear({-2.5f, 0.75f, 0}), IsNear({0, 0.75f, 2.5f}),
                                          IsNear({0, 0.75f, -2.5f})));
    // She steps away before the balls close in. That they vanish without hurting her shows that
    // they went for her old place.
    Heroine().SetPosition({2, 0, 2}, false, true);
    driver.Wait(1.3);
    EXPECT_THAT(WaterBalls(), testing::IsEmpty());
    EXPECT_EQ(TakeWounds(), 0);
}

TEST_F(PatternsTest, ADruidWhoCastsAgainAtOnceLeavesNoBallHanging) {
    Meet("Druid");
    ASSERT_TRUE(driver.WaitUntil([] { return WaterBalls().size() == 4; }));
    // Breaks off the first cast while its four balls still wait, then starts another; the balls of
    // both have to be gone in the end.
    monster->GetAction()->ChangeToState(Idle);
    monster->GetAction()->ChangeToState(Attck);
    driver.Wait(4);
    EXPECT_THAT(WaterBalls(), testing::IsEmpty());
}

TEST_F(PatternsTest, TheTwinSnapperSplitsOnce) {
    Meet("ZombieSnapperDivision");
    monster->Set_Damage(monster->m_MonsterData.HP);
    driver.Wait(2);
    ASSERT_EQ(RoomHeadcount(), 2);
    // A copy, so that the loop does not depend on the room's own list while the halves die.
    const MonsterList halves = Room().list_monster;
    for (const auto& [id, half] : halves) half->Set_Damage(half->m_MonsterData.HP);
    driver.Wait(2);
    EXPECT_EQ(RoomHeadcount(), 0);
}

TEST_F(PatternsTest, AMonsterInTheMiddleOfHerFirstRoomCannotTouchHerBeforeSheIsPlaced) {
    Meet("Lich", 4);
    // Guards the setup: unless the monster stands this close to the origin, full health below
    // would prove nothing.
    ASSERT_LT(glm::length(monster->GetPosition()), 0.8f);
    EXPECT_EQ(User().InGameHP, Heroine().Get_SkillUpMaxHP());
}

}  // namespace
}  // namespace ql
