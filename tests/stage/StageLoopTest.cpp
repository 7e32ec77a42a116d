/*
 * Follows a run from room to room: what a stage is worth, how the portal opens and leads on, what
 * a chapter starts with, and what survives a restart. The rules are checked as plain functions,
 * the rest by playing. The user data holds the current stage and the haul, while the room, the map
 * and the heroine are built anew around it, so the tests compare the two.
 */
#include "framework/KXUtil.h"
#include "platform/render/Camera.h"
#include "stage/MainToIngame.h"
#include "stage/MapInfo.h"
#include "stage/RunTest.h"
#include "stage/StageRules.h"
#include "stage/pickups/HommingTarget.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

TEST(StageRulesTest, ExperienceAndChoicesGoByChapterAndStage) {
    using enum StageChoice;
    // Chapter 3 goes by a table of its own: stage 5 gives 35 and a bonus choice in chapter 2, but
    // 150 and a boss choice in chapter 3. Its start room gives no experience, yet already a
    // choice.
    const struct {
        int chapter, stage, exp;
        StageChoice choice;
    } cases[] = {{1, 0, 0, None},    {1, 1, 50, None},   {2, 5, 35, Bonus}, {1, 20, 20, Boss}, {4, 25, 15, Bonus},
                 {5, 40, 40, Boss},  {1, 41, 0, None},   {3, 0, 0, Bonus},  {3, 1, 100, None}, {3, 5, 150, Boss},
                 {3, 6, 170, Bonus}, {3, 8, 130, Bonus}, {3, 9, 30, None}};
    for (const auto& [chapter, stage, exp, choice] : cases) {
        EXPECT_EQ(StageExp(chapter, stage), exp) << chapter << "-" << stage;
        EXPECT_EQ(ChoiceAfterStage(chapter, stage), choice) << chapter << "-" << stage;
    }
}

class FirstRunTest : public RunTest {
protected:
    // This constructor leaves the plain rooms out, so the new player walks through the game's own.
    FirstRunTest() : RunTest(AccountKind::Fresh) {}
};

TEST_F(FirstRunTest, LeadsANewPlayerFromTheTermsIntoTheFirstFight) {
    driver.SignIn();
    // The cards of the start room must stay out of reach until the terms are accepted.
    EXPECT_FALSE(driver.CanTap("IngameSkillCard"));
    Press("TermsLink");
    EXPECT_THAT(driver.OpenedUrls(), testing::SizeIs(1));
    Press("Start");
    EXPECT_TRUE(Held().agreed);

    Pick();
    EXPECT_EQ(User().Get_MySkills().size(), 1u);
    EXPECT_TRUE(driver.Shows("portal"));
    // The finger stays down until the next stage's name shows, so that she walks there in one
    // stroke.
    driver.Press({270, 800});
    driver.MoveTo({270, 700});
    EXPECT_TRUE(driver.WaitUntil([&] { return driver.Shows("1-1"); }, 5));
    driver.Release();
    driver.Wait(0.1);
    EXPECT_FALSE(driver.Shows("portal"));
    EXPECT_FALSE(Room().list_monster.empty());
    EXPECT_FALSE(Room().goPortal->IsActive());
}

using StageLoopTest = RunTest;

TEST_F(StageLoopTest, ThePortalOpensWithTheLastDeathAndLeadsOneStageOn) {
    StartRun(driver, {.stage = 1});
    ClearRoom();
    ASSERT_TRUE(Room().goPortal->IsActive());
    EnterPortal(driver);

    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), 2);
    // The scene of the stage she left must be gone, and below only one map may stand among the
    // roots.
    EXPECT_FALSE(Scenes::IsLoaded("Map_1_1_1"));
    EXPECT_THAT(Heroine().Owner().Position(), IsNear(MapInfo::Instance()->Owner().Position()));
    EXPECT_NEAR(Camera::Main()->Owner().Position().z, Heroine().Owner().Position().z, 1e-3);
    EXPECT_EQ(std::ranges::count(Scenes::Roots(), "MapPrefab(Clone)", [](Ref<Object> root) { return root->name; }), 1);

    // Two calls in a row must count as one: from stage 2 she comes to 3, not 4.
    MainToIngame::Instance()->Go_NextMap();
    MainToIngame::Instance()->Go_NextMap();
    driver.Wait(0.1);
    EXPECT_EQ(User().CurStage, 3);
}

TEST_F(StageLoopTest, APortalThatOpensOnTopOfHerTakesHerWhicheverWaySheSteps) {
    for (const Vec2& stroke : {Vec2(0, -40), Vec2(40, 0), Vec2(-30, 30)}) {
        StartRun(driver, {.skills = {kIdleSkill}});
        // Only the height is changed, so the portal stands exactly over her and no stroke leads
        // towards it. Each one must still take her from stage 0 to 1.
        Room().goPortal->SetPosition(WithY(Heroine().Owner().Position(), 2.53f));
        driver.Drag({270, 700}, Vec2(270, 700) + stroke, 0.15);
        EXPECT_EQ(User().CurStage, 1) << stroke.x << ", " << stroke.y;
    }
}

TEST_F(StageLoopTest, LaterChaptersBeginWithAShowerOfEqualCoins) {
    StartRun(driver, {.chapter = 1, .skills = {kIdleSkill}});
    EXPECT_THAT(Scenes::FindAll<HommingTarget>(), testing::IsEmpty());

    StartRun(driver, {.chapter = 3, .skills = {kIdleSkill}});
    // This is also true when no coin ever fell, but then the gold is 0 and fails the lower bound
    // below.
    ASSERT_TRUE(driver.WaitUntil([] { return Scenes::FindAll<HommingTarget>().empty(); }, 5));
    const int gold = User().Get_GetItemInfo_Gold();
    // The haul must split into fifteen equal parts of 36 to 75, so it lies between 540 and 1125.
    // 555 passes with 37 each, 550 doesn't divide.
    EXPECT_EQ(gold % 15, 0);
    EXPECT_THAT(gold / 15, AllOf(Ge(36), Le(75)));
}

TEST_F(StageLoopTest, KillingTheGameAndResumingGivesBackTheSameRun) {
    StartRun(driver, {.stage = 1, .skills = {eSkill::a001_Multishot}});
    User().Add_Skill(Table_Skill::Instance()->Row(eSkill::a012_MaxHPUP_20Per));
    User().Set_GetItemInfo(ScrollKey(2), 3);
    // The level isn't raised first, as ClearRoom would do, so experience and level-ups go into the
    // save as they come. The loop takes cards until the joystick is back.
    SlayMonsters(driver);
    while (!Hud().IsJoystickShown()) Pick();
    // At once, with the coins still in the air.
    EnterPortal(driver);
    // Everything goes into one tuple, so a single comparison covers it. It is taken in the new
    // stage, whose monsters must be as many after resuming.
    const auto snapshot = [] {
        std::vector<std::pair<eSkill, int>> skills;
        for (const auto& [id, row] : User().Get_MySkills()) skills.emplace_back(id, row->Level);
        return std::tuple(User().CurStage, skills, User().Get_GetItemInfo_Gold(),
                          User().Get_GetItemInfo().arr_MaxScroll, User().Get_GetItemInfo().list_Item, User().InGameExp,
                          Heroine().LV, Heroine().Get_HP(), Heroine().Get_MaxHP(), Room().list_monster.size());
    };
    EXPECT_THAT(Scenes::FindAll<HommingTarget>(), testing::IsEmpty());
    EXPECT_GT(User().Get_GetItemInfo_Gold(), 0);
    const auto before = snapshot();

    driver.Restart();
    // The plain rooms last only until a restart, and have to be back before the resumed run loads
    // its map.
    UsePlainRooms();
    driver.SignIn();
    ASSERT_TRUE(Tells("AskContinueInGame"));
    driver.Tap("OK");
    ASSERT_TRUE(driver.WaitUntil([] { return static_cast<bool>(MapInfo::Instance()); }));
    EXPECT_EQ(snapshot(), before);
    // No choice that was already made may be offered again.
    EXPECT_TRUE(Hud().IsJoystickShown());
    // Resuming goes on with the saved run and asks the back end for no new one.
    EXPECT_EQ(Sent("StartGame"), 0);
}

}  // namespace
}  // namespace ql
