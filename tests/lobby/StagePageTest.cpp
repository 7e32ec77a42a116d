/*
 * Plays the lobby's main page: its shortcuts, the choice of a chapter, rewards, attendance, news,
 * coupons and the rank board. A test shapes the account before entering, presses buttons by name,
 * and then checks the labels, the number of open screens and the requests sent. Where something is
 * credited, the client's figures are also compared with the account. Popups can lie on top of one
 * another, so the count of open screens tells which of them a press has closed.
 */
#include "lobby/LobbyTest.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "lobby/ranks/ChapterRankBoard.h"
#include "lobby/rewards/RewardItemCard.h"
#include "lobby/rewards/RewardItems.h"

namespace ql {

using testing::ElementsAre;

class StagePageTest : public LobbyTest {
protected:
    /// What the cards of the open rewards popup say.
    static std::vector<std::string> RewardAmounts() {
        std::vector<std::string> amounts;
        // Cards that are not running are skipped, so the list holds just the amounts on display,
        // in the order of the cards.
        for (const Ref<RewardItemCard> card : RewardItems::Instance()->Owner().GetAllInChildren<RewardItemCard>()) {
            if (card->IsRunning()) amounts.push_back(card->Owner().Find("Quantity")->Get<Label>()->Text());
        }
        return amounts;
    }
    // The account stores the days already claimed, so day 1 is entered with 0 and day 15 with 14.
    void EnterOnDay(int day) {
        Enter([day](Account& account) {
            account.attendanceOpen = true;
            account.attendanceDays = day - 1;
        });
    }
};

TEST_F(StagePageTest, EveryShortcutOpensAScreenThatItsButtonOrTheBackKeyCloses) {
    Enter();
    for (const char* shortcut : {"DayPack", "Attendance", "News", "Ranks", "Achievements", "Leaderboard", "Coupon",
                                 "Reward", "Island", "Change"}) {
        SCOPED_TRACE(shortcut);
        for (const bool byKey : {true, false}) {
            Press(shortcut);
            // Start lies on the page underneath, so whether it can be tapped tells if a screen
            // covers the page.
            EXPECT_FALSE(driver.CanTap("Start"));
            byKey ? Back() : Press("Close");
            EXPECT_TRUE(driver.CanTap("Start"));
            EXPECT_EQ(OpenScreens(), 0);
        }
    }
    EXPECT_FALSE(driver.CanTap("NewYear"));
    // The event button is off at first, so the test switches it on by hand and lets a frame pass
    // before pressing it.
    Lobby_Stage::Instance()->go_btnNewYear->SetActive(true);
    driver.Frame();
    Press("NewYear");
    EXPECT_EQ(OpenScreens(), 1);
}

TEST_F(StagePageTest, OnlyAReachedChapterCanBeChosen) {
    Enter([](Account& account) { account.progress = {.BestChapter = 3, .BestStage = 4, .SelectChapter = 3}; });
    EXPECT_TRUE(driver.Shows("Stage : 4/10"));
    Press("Island");
    EXPECT_TRUE(driver.CanTap("Select"));
    // A swipe to the left moves on from chapter 3 to chapter 4, which is locked until chapter 3 is
    // cleared.
    Swipe({450, 400}, {200, 400});
    EXPECT_TRUE(driver.Shows(Localize("SelectChapterCondition", 3)));
    EXPECT_FALSE(driver.CanTap("Select"));

    // Two swipes to the right go from 4 back over 3 to 2. Chapter 2 lies behind the player, so its
    // stages count as complete, 50 of 50, while chapter 3 stood at 4 of 10.
    Swipe({100, 400}, {350, 400});
    Swipe({100, 400}, {350, 400});
    Press("Select");
    EXPECT_EQ(Held().progress.SelectChapter, 2);
    EXPECT_TRUE(driver.Shows("2.Weeping Graves"));
    EXPECT_TRUE(driver.Shows("Stage : 50/50"));
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(StagePageTest, EarnedRewardsAreClaimedInTurnAndThenTheListOpens) {
    // Reaching stage 10 has earned two rewards, those of stages 5 and 10. A press on Reward claims
    // the earliest one still open.
    Enter([](Account& account) { account.progress.BestStage = 10; });
    Press("Reward");
    EXPECT_THAT(RewardAmounts(), ElementsAre("5", "20"));
    Press("Body/OK");
    Press("Reward");
    EXPECT_THAT(RewardAmounts(), ElementsAre("5", "25", "1"));
    Back();
    ExpectInStep();
    // The two rewards bring 20 and 25 gems on top of the 100 at the start. Their 5 + 5 energy
    // makes 30, yet the label stays at 20.
    EXPECT_EQ(TextOf("TopBar/Gems/Amount"), "145");
    EXPECT_EQ(TextOf("TopBar/Energy/Amount"), "20") << "there are 30";

    // With nothing left to claim the same button opens the list and sends no third request.
    Press("Reward");
    EXPECT_TRUE(Tells("MilestonesTitle"));
    EXPECT_EQ(Sent("ChapterStageReward"), 2);
}

TEST_F(StagePageTest, AfterTheLastRewardNoneIsOffered) {
    Enter([](Account& account) {
        // The last claimed reward is stage 50 of chapter 5, the end of the list, so the button
        // must not send a claim.
        account.progress = {.BestChapter = 5, .BestStage = 50, .RewardChapter = 5, .RewardStage = 50};
    });
    EXPECT_TRUE(Tells("AllRewardsClaimed"));
    Press("Reward");
    EXPECT_EQ(Sent("ChapterStageReward"), 0);
}

TEST_F(StagePageTest, EachDayOfAttendanceCreditsWhatTheServerGave) {
    for (int day = 1; day <= 15; ++day) {
        SCOPED_TRACE(day);
        EnterOnDay(day);
        Press("Today");
        // The last day gives an item, which cannot be doubled, so there is no choice between a
        // plain and a doubled claim to answer.
        if (day < 15) Press("Plain");
        EXPECT_EQ(Held().attendanceDays, day);
        EXPECT_EQ(RewardAmounts().size(), 1u);
        ExpectInStep();
        Back();
        EXPECT_FALSE(driver.CanTap("Today"));
        EXPECT_FALSE(IsShown("~Attendance/Badge"));
        // Back has closed the rewards popup, and the calendar underneath is the one screen left.
        EXPECT_EQ(OpenScreens(), 1);
        driver.Restart();
    }
}

TEST_F(StagePageTest, ARefusedClaimCanBeTriedAgainAndAVideoDoublesIt) {
    EnterOnDay(1);
    // The refusal must not use up the day: the same button has to work again afterwards.
    AnswerWith("Get_Attendance", R"({"error": "1"})");
    Press("Today");
    Press("Plain");
    EXPECT_TRUE(Tells("ErrorAttendance"));
    Back();
    Press("Today");
    // Closing the choice without taking either offer claims nothing, so the day count is still 0.
    Press("Claim/Body/Close");
    EXPECT_EQ(Held().attendanceDays, 0);

    Press("Today");
    Press("Double");
    // The video has to run before the reward appears, hence the wait. It doubles the first day's
    // 1000 gold to 2000.
    ASSERT_TRUE(driver.WaitUntil([this] { return driver.CanTap("Body/OK"); }));
    EXPECT_THAT(RewardAmounts(), ElementsAre("2000"));
    ExpectInStep();
}

TEST_F(StagePageTest, ReadingTheNewsClearsItsBadgeAndNoNewsClosesThePopup) {
    Enter();
    EXPECT_TRUE(IsShown("~News/Badge"));
    Press("News");
    EXPECT_TRUE(driver.Shows("Saturday, December 26, 2026"));
    Back();
    EXPECT_FALSE(IsShown("~News/Badge"));

    // A failed read must not fall back on the news fetched before; it shows the connection message
    // instead.
    Arrange("ReadNews", {.kind = Fault::Kind::Refuse});
    Press("News");
    EXPECT_FALSE(Tells("NewsWelcomeTitle"));
    EXPECT_TRUE(driver.WaitUntil([this] { return Tells("CheckInternetStatus"); }));
    Back();

    // With an empty list the popup has nothing to show and closes by itself.
    Local().catalogue.news.clear();
    Press("News");
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(StagePageTest, ACouponWorksOnce) {
    Enter();
    Press("Coupon");
    // The tap puts the cursor into the input field, so that the typed text lands there.
    driver.TapAt({270, 516});
    driver.Type("quiverlight");
    Press("Submit");
    EXPECT_THAT(RewardAmounts(), ElementsAre("20000", "100"));
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), "20500");
    Back();
    // The code is still in the field, so this sends it a second time. The 20000 gold came on top
    // of 500 and must not come again.
    Press("Submit");
    EXPECT_TRUE(Tells("WrongCoupon"));
    ExpectInStep();
}

TEST_F(StagePageTest, TheRankBoardAsksOnceForEachTabAndSortsByTime) {
    // Times are in milliseconds: 83456 is 1 minute and 23.456 seconds, 3723004 is 1 hour, 2
    // minutes and 3.004 seconds.
    Enter([](Account& account) { account.clearTimes = {{1, 83456}, {3, 3723004}}; });
    Press("Ranks");
    EXPECT_TRUE(driver.Shows("00:01:23.456"));
    Press("Tab1");
    // Opening the board has already read the first tab, so pressing that tab must not ask again.
    EXPECT_EQ(Sent("ReadLeaderboard"), 1);
    for (int chapter = 2; chapter <= 6; ++chapter) {
        Press(fmt::format("Tab{}", chapter));
        EXPECT_TRUE(driver.Shows(Localize("ChapterClearRank", chapter)));
        EXPECT_EQ(driver.Shows("01:02:03.004"), chapter == 3);
        EXPECT_EQ(Tells("LeaderboardEmpty"), chapter != 3);
    }

    // The entries are handed over with the slower one first. A smaller time ranks higher, so 2
    // must end up above 9.
    ChapterRankBoard::Instance()->Set_byTap({{.displayName = "Slow", .value = 9}, {.displayName = "Quick", .value = 2}},
                                            1);
    const Object& firstRow = *ChapterRankBoard::Instance()->Owner().Find("~Grid")->Child(0);
    EXPECT_EQ(firstRow.FindDescendant("Name")->Get<Label>()->Text(), "Quick");
}

}  // namespace ql
