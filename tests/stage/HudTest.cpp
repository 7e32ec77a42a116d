/*
 * Checks what the player steers and sees during a run: the stick, damage numbers, the health bar
 * and the pause screen. The fixture starts each test in a fresh run with one skill. Much depends
 * on short waits, since labels expire, bars trail and the pause freezes time after a moment. The
 * time scale tells whether the game stands still, and the heroine's movement over 0.2 seconds
 * tells whether the stick has let go.
 */
#include "framework/screens/FadeInOut.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "stage/RunTest.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/ObjectControl.h"

namespace ql {
namespace {

class HudTest : public RunTest {
protected:
    void SetUp() override { StartRun(driver, {.skills = {eSkill::a001_Multishot}}); }

    /// How far the heroine goes in the next fifth of a second.
    Vec3 Stride() {
        const Vec3 before = Heroine().Owner().Position();
        driver.Wait(0.2);
        return Heroine().Owner().Position() - before;
    }
    static bool IsMusicOn() { return Scenes::Find("MainToIngame")->Get<Speaker>()->IsPlaying(); }
};

TEST_F(HudTest, TheStickSteersFromWhereverTheFingerLands) {
    driver.Press({100, 400});
    driver.MoveTo({101, 400});
    EXPECT_THAT(Stride(), IsNear({})) << "within the dead zone";
    driver.MoveTo({160, 400});
    EXPECT_THAT(Normalized(Stride()), IsNear(kRight, 0.05f));
    // The stick is measured from where the finger landed, x = 100: 160 is 60 to the right and 40
    // is 60 to the left, with no release in between.
    driver.MoveTo({40, 400});
    EXPECT_THAT(Normalized(Stride()), IsNear(-kRight, 0.05f)) << "one stroke turns her round";
    driver.Release();
    // One frame lets the release take effect before her movement is measured.
    driver.Frame();
    EXPECT_THAT(Stride(), IsNear({}));
}

TEST_F(HudTest, DamageNumbersComeFromAPoolThatGrowsOnlyWhenAllAreInUse) {
    const auto show = [] {
        const Ref<Label> label = Hud().GetDamageUILabel();
        label->Owner().Get<ObjectControl>()->Active_Object(0.4f);
        return label;
    };
    const Ref<Label> first = show();
    EXPECT_NE(show(), first);
    // A label is shown for 0.4 seconds, so after 0.5 the first one is free and is handed out
    // again.
    driver.Wait(0.5);
    EXPECT_EQ(show(), first);
    driver.Wait(0.2);
    // Only 0.2 of the new 0.4 seconds have passed. A timer left over from the first use must not
    // hide the label early.
    EXPECT_TRUE(first->Owner().IsActive());
}

TEST_F(HudTest, AFloatingTextStandsAboveItsActorsBar) {
    // The label is fetched but not activated, so the pool gives the same one to SetInfo and the
    // test can watch it.
    const Ref<Label> label = Hud().GetDamageUILabel();
    Heroine().SetInfo("+1", {}, 1);
    driver.Wait(0.1);
    ASSERT_EQ(label->Text(), "+1");
    EXPECT_GT(label->Owner().LocalPosition().y, Heroine().m_HPSlider->Top());
}

TEST_F(HudTest, ThePaleBarTrailsAHitAndCatchesUp) {
    const Slider& trail = *Heroine().m_HPSlider->Owner().Find("Bar/Trail")->Get<Slider>();
    Heroine().m_HPSlider->Set(0.5f);
    driver.Wait(0.5);
    // Half a second takes the trail from 1 to 0.75, which is 0.5 per second. It needs a full
    // second to reach 0.5, and has had 1.1 by the second check.
    EXPECT_NEAR(trail.Value(), 0.75f, 0.02f);
    driver.Wait(0.6);
    EXPECT_EQ(trail.Value(), 0.5f);
}

TEST_F(HudTest, TheButtonTheBackKeyAndTheBackgroundAllPause) {
    const std::function<void()> ways[] = {[&] { driver.Tap("PauseButton"); }, [&] { driver.Back(); },
                                          [&] { driver.SetBackground(true), driver.SetBackground(false); }};
    User().Set_GetItemInfo(ScrollKey(1), 4);
    for (const auto& pause : ways) {
        pause();
        // The freeze sets in shortly after the screen opens, so the scale is read after a wait. On
        // closing, time has to run again at once.
        driver.Wait(kSettle);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_THAT(Offer(), testing::ElementsAre(eSkill::a001_Multishot));
        EXPECT_EQ(std::ranges::count(driver.Texts(), "x4"), 1);
        driver.Back();
        EXPECT_EQ(Time::Scale(), 1);
        EXPECT_TRUE(Hud().IsJoystickShown());
    }
}

TEST_F(HudTest, ClosingThePauseAtOnceCancelsItsFreeze) {
    driver.Back();
    // Closes the screen before the freeze is due. If it still came, the game would stand still
    // with no pause screen to end it.
    driver.Wait(0.1);
    driver.Back();
    driver.Wait(kSettle);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HudTest, APauseOnTheWayIntoARoomIsNotLeftUnderTheCover) {
    ASSERT_TRUE(FadeInOut::Instance()->Owner().IsActive());
    driver.Back();
    // Time enough for the cover to fade. Had the pause frozen the game, the fade would have
    // stopped and the cover stayed.
    driver.Wait(1.2);
    EXPECT_FALSE(FadeInOut::Instance()->Owner().IsActive());
}

TEST_F(HudTest, AChoiceThatOpensUnderThePauseKeepsTheStickHidden) {
    StartRun(driver, {.stage = 10});
    driver.Back();
    Heroine().LV = 11;
    // Loops over a copy, because DieMonster changes the room's own list.
    for (const auto& [id, monster] : MonsterList(Room().list_monster)) Room().DieMonster(id);
    driver.Wait(kSettle);
    Press("Resume");
    EXPECT_TRUE(driver.CanTap("Start"));
    EXPECT_FALSE(Hud().IsJoystickShown());
}

TEST_F(HudTest, SheDoesNotRunOnAfterAPauseInMidStride) {
    driver.Press({270, 700});
    driver.MoveTo({330, 700});
    driver.Frame();
    driver.Back();
    // The finger is lifted while the pause is already open, so the release has to reach the stick
    // there, or she would run on afterwards.
    driver.Release();
    driver.Wait(kSettle);
    driver.Tap("Resume");
    EXPECT_THAT(Stride(), IsNear({}));
}

TEST_F(HudTest, ThePauseScreensSwitchesActAtOnceAndAreStored) {
    Press("PauseButton");
    ASSERT_TRUE(IsMusicOn());
    Press("Music");
    Press("Shake");
    EXPECT_FALSE(IsMusicOn());
    EXPECT_TRUE(driver.Shows("Camera  Shake : Off"));
    // The default given is 1, so a 0 can only come from a stored value.
    EXPECT_EQ(Settings::GetInt("Option_BGM", 1), 0);
    EXPECT_EQ(Settings::GetInt("Option_CameraShake", 1), 0);
    Press("Music");
    EXPECT_TRUE(IsMusicOn());
}

TEST_F(HudTest, LeavingAsksFirstAndThenForfeitsTheRun) {
    Press("PauseButton");
    Press("Leave");
    Press("Close");
    // Closing the question leads back to the pause: time still stands and the run is still stored
    // at stage 0.
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), 0);

    Press("Leave");
    Press("OK");
    EXPECT_EQ(Scenes::Current(), "Outgame");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(KXUtil::Get_InGameData_Stage(), KXUtil::kNoRun);
    // A run that is given up is dropped without reporting its end to the server.
    EXPECT_EQ(Sent("EndGame"), 0);
}

}  // namespace
}  // namespace ql
