/*
 * Plays runs to their end, by revive, defeat or clear, and checks that the client and the account
 * held by the back end agree on the outcome. A test usually edits the account, starts a run at a
 * chosen stage, then fells the heroine or clears the room and waits for the text of a popup. A
 * fault has to be arranged before the run is decided, since it strikes the next call of that
 * function.
 */
#include "actors/monster/MonsterActor.h"
#include "framework/screens/BackKeyManager.h"
#include "platform/core/Time.h"
#include "platform/storage/Settings.h"
#include "server/GamesServiceManager.h"
#include "stage/RunTest.h"
#include "stage/pickups/HommingTarget.h"
#include "stage/screens/InGameEndResult.h"

namespace ql {
namespace {

class RunEndTest : public RunTest {
protected:
    // A failed assertion in here leaves only this helper, and the calling test goes on. The extra
    // 0.3 s pass before the caller touches the offer's buttons.
    void FallAndAwaitOffer() {
        FellHeroine(driver);
        ASSERT_TRUE(ComesToTell("ReviveTitle"));
        driver.Wait(0.3);
    }
    // The back key declines the offer. The result isn't up yet on return, so callers wait for it
    // themselves.
    void GiveUp() {
        FallAndAwaitOffer();
        driver.Back();
    }
    static int Results() { return std::ssize(Scenes::FindAll<InGameEndResult>()); }
    static bool IsBackOnHerFeet() { return !Heroine().IsDown() && Heroine().Get_HP() == Heroine().Get_MaxHP(); }
};

TEST_F(RunEndTest, ATicketRevivesHerOnceInARun) {
    // Two tickets, so that the missing second offer can't be put down to having none left.
    Edit([](Account& account) { account.reviveTickets = 2; });
    StartRun(driver, {.stage = 1});
    FallAndAwaitOffer();
    EXPECT_FALSE(driver.CanTap("UseGems"));
    Press("UseTicket");
    EXPECT_TRUE(IsBackOnHerFeet());
    EXPECT_EQ(Held().reviveTickets, 1);
    ExpectInStep();

    // Without an offer the result comes 1.25 s after the fall, so 1.5 s are enough to see it.
    FellHeroine(driver);
    driver.Wait(1.5);
    EXPECT_FALSE(Tells("ReviveTitle"));
    EXPECT_EQ(Results(), 1);
}

TEST_F(RunEndTest, ARefusedReviveCostsNothingAndCanBeTriedAgain) {
    // Enough gems for one revive at 50 but not for two, so a charge for the refused try would make
    // the second one fail.
    Edit([](Account& account) { account.reviveTickets = 0, account.gems = 60; });
    StartRun(driver, {.stage = 1});
    FallAndAwaitOffer();
    driver.Wait(3);
    // Only the next call is answered this way, without running. The second press below reaches the
    // back end.
    AnswerWith("Reincarnation", R"({"error": "-2"})");
    Press("UseGems");
    Press("OK");
    driver.Wait(3);
    ASSERT_TRUE(Heroine().IsDown());
    Press("UseGems");
    EXPECT_TRUE(IsBackOnHerFeet());
    EXPECT_EQ(Held().gems, 10);
    ExpectInStep();
}

TEST_F(RunEndTest, AVideoRevivesHerInTheEarlyStagesOnly) {
    // Stage 30 is the last with a video, and 31 the first without.
    StartRun(driver, {.stage = 30});
    FallAndAwaitOffer();
    driver.Tap("Watch");
    EXPECT_TRUE(driver.WaitUntil(IsBackOnHerFeet));
    EXPECT_EQ(User().ReincarnationAD, Held().reviveVideos);

    StartRun(driver, {.stage = 31});
    FallAndAwaitOffer();
    // That Close can be tapped shows the offer is ready, so the missing Watch isn't just a popup
    // still opening.
    EXPECT_TRUE(driver.CanTap("Close"));
    EXPECT_FALSE(driver.CanTap("Watch"));
}

TEST_F(RunEndTest, TheOfferRunsOutIntoADefeatThatIsReported) {
    StartRun(driver, {.chapter = 2, .stage = 12});
    // Gold picked up in the run, which reaches the account only with the report.
    User().Set_GetItemInfo(90);
    const Account before = Held();
    FallAndAwaitOffer();
    // With the 0.3 s from the helper, 6.8 s have passed and the offer must still stand. It then
    // has 5 s more to turn into the result.
    driver.Wait(6.5);
    EXPECT_EQ(Results(), 0);
    ASSERT_TRUE(ComesToTell("ResultLeave"));

    EXPECT_TRUE(driver.Shows(Localize("BestStage") + "!!"));
    EXPECT_EQ(Held().exp - before.exp, 22);
    EXPECT_EQ(Held().gold - before.gold, 90);
    // She fell in stage 12, so the last one cleared is 11.
    EXPECT_EQ(Held().progress.BestStage, 11);
    ExpectInStep();
    driver.Back();
    EXPECT_FALSE(Tells("PauseTitle"));
    Press("Ready");
    EXPECT_EQ(Scenes::Current(), "Outgame");
    EXPECT_FALSE(Tells("AskContinueInGame"));
}

TEST_F(RunEndTest, FallingInTheStartRoomTakesNoExperienceAway) {
    Edit([](Account& account) { account.exp = 5; });
    StartRun(driver, {.skills = {kIdleSkill}});
    GiveUp();
    ASSERT_TRUE(ComesToTell("ResultLeave"));
    EXPECT_TRUE(Tells("GameResult"));
    EXPECT_EQ(Held().exp, 5);
    ExpectInStep();
}

TEST_F(RunEndTest, ALostReportCanBeSentAgainAndPaysOnce) {
    StartRun(driver, {.stage = 3});
    // The back end books the first report although its reply is lost. The resent one must not add
    // the 90 again, which would make 180.
    User().Set_GetItemInfo(90);
    const int gold = Held().gold;
    Arrange("EndGame", {.kind = Fault::Kind::LoseReply});
    GiveUp();
    TapWhenThere("Resend");
    ASSERT_TRUE(ComesToTell("ResultLeave"));
    EXPECT_EQ(Held().gold, gold + 90);
    ExpectInStep();
}

TEST_F(RunEndTest, LeavingWithoutAnAcceptedReportTakesTheServersProgress) {
    using enum Fault::Kind;
    // A lost or garbled request never runs, so chapter 2 stays the best. With only the reply lost,
    // the clear has been booked and chapter 3 is open, which the client must learn on its way out.
    const struct {
        Fault fault;
        const char* wayOut;
        int bestChapter;
    } cases[] = {{{.kind = LoseRequest}, "GiveUp", 2},
                 {{.kind = Garble, .reply = R"({"error": "-1"})"}, "Ready", 2},
                 {{.kind = LoseReply}, "GiveUp", 3}};
    for (const auto& [fault, wayOut, bestChapter] : cases) {
        StartRun(driver, {.chapter = 2, .stage = 50});
        Arrange("EndGame", fault);
        ClearRoom();
        // Gives the failing call time to play out. The loop then closes the messages in front of
        // the way out, and ends by itself when there is no OK left to tap.
        driver.Wait(15);
        while (!driver.CanTap(wayOut) && driver.CanTap("OK")) Press("OK");
        Press(wayOut);
        ASSERT_EQ(Scenes::Current(), "Outgame");
        EXPECT_EQ(User().ChapterStageInfo.BestChapter, bestChapter);
        EXPECT_EQ(SelectedChapter(), Held().progress.SelectChapter);
        ExpectInStep();
    }
}

TEST_F(RunEndTest, TheFirstClearOpensTheNextChapterAndAsksForAReviewOnce) {
    StartRun(driver, {.stage = 50});
    const int gold = Held().gold;
    ClearRoom();
    EXPECT_FALSE(Room().goPortal->IsActive());
    // Too far for the coins to reach her before the report.
    Heroine().Owner().SetPosition({200, 0.25f, 0});
    ASSERT_TRUE(ComesToTell("NewSkillsTitle"));
    // Coins that hadn't reached her must still count: none is left in the air, and the account has
    // grown by exactly the run's gold.
    EXPECT_THAT(Scenes::FindAll<HommingTarget>(), testing::IsEmpty());
    EXPECT_GT(Held().gold, gold);
    EXPECT_EQ(Held().gold, gold + User().Get_GetItemInfo_Gold());
    EXPECT_EQ(Held().progress.BestChapter, 2);
    EXPECT_EQ(SelectedChapter(), 2);
    EXPECT_TRUE(Local().games.IsUnlocked(GamesServiceManager::AchievementId(1)));
    EXPECT_TRUE(Local().games.BestScore(GamesServiceManager::LeaderboardId(1)));
    ExpectInStep();

    // The first OK closes the news of the skills, Ready leaves the result, and the second OK
    // agrees to the review, which opens one page.
    TapWhenThere("OK");
    Press("Ready");
    Press("OK");
    EXPECT_EQ(driver.OpenedUrls().size(), 1u);
    EXPECT_EQ(Scenes::Current(), "Outgame");

    StartRun(driver, {.stage = 50});
    ClearRoom();
    TapWhenThere("Ready");
    // One frame is enough because no question may come in between this time. A second review popup
    // would keep the game scene up.
    driver.Frame();
    EXPECT_EQ(Scenes::Current(), "Outgame");
}

TEST_F(RunEndTest, ClearingTheLastChapterIsRecordedThoughItOpensNothing) {
    StartRun(driver, {.chapter = 5, .stage = 50});
    ClearRoom();
    // The result mustn't be left frozen by a pause in the moment before it.
    driver.Back();
    ASSERT_TRUE(ComesToTell("ResultLeave"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Tells("NewSkillsTitle"));
    // There is no further chapter to open, so the clear shows in the best stage alone.
    EXPECT_EQ(User().ChapterStageInfo.BestStage, 50);
    EXPECT_EQ(Held().progress.BestStage, 50);
    EXPECT_EQ(Held().progress.BestChapter, 5);
}

TEST_F(RunEndTest, ARunThatIsDecidedCanNoLongerBeLeft) {
    // The orders differ in when the run is decided: before the back key, or after Leave has
    // brought up the warning. The last one also confirms the warning just before the result
    // arrives.
    enum class Order { DecidedThenAsked, AskedThenDecided, AnsweredAsItEnds };
    using enum Order;
    const struct {
        const char* name;
        bool won;
        Order order;
    } cases[] = {{"won, then asked", true, DecidedThenAsked},
                 {"asked, then won", true, AskedThenDecided},
                 {"asked, then fallen for good", false, AskedThenDecided},
                 {"fallen for good, then answered as the result comes", false, AnsweredAsItEnds}};
    // Time has stopped once the question is up, so the last boss falls without a fight.
    const auto win = [] {
        // The high level keeps level-up choices out of the way. The loop runs over a copy, so a
        // death that changes the room's list can't upset it.
        Heroine().LV = 11;
        for (const auto& [id, monster] : MonsterList(Room().list_monster)) Room().DieMonster(id);
    };
    // So that a clear opens no chapter, and the review question comes next.
    Edit([](Account& account) { account.progress.BestChapter = 2; });
    for (const auto& [name, won, order] : cases) {
        SCOPED_TRACE(name);
        // The review is asked for once, so its mark is cleared for each case.
        Settings::SetInt("ShowReviewPopup", 0);
        StartRun(driver, {.stage = won ? 50 : 5});
        // She has had her revive, so a fall brings the defeat.
        User().IsInGameReincarnation = true;
        // The count runs on from case to case, so only the difference tells.
        const int sent = Sent("EndGame");
        const auto decide = [&, won = won] { won ? win() : FellHeroine(driver); };
        if (order != AskedThenDecided) decide();
        // In the case that uses it, she has fallen just before this. Real time is read because
        // game time stops under the question.
        const double struck = Time::Real();
        driver.Back();
        driver.Wait(0.2);
        driver.Tap("Leave");
        if (order == AskedThenDecided) decide();
        driver.Wait(0.4);
        // A lost run is decided only when its result comes, and she may leave until then.
        EXPECT_EQ(Tells("WarningOutMsg"), !won);
        if (order == AnsweredAsItEnds) {
            // The result comes 1.25 s after her fall, while the popup is still closing.
            driver.WaitUntil([&] { return Time::Real() > struck + 1.1; });
            driver.Tap("OK");
        }
        ASSERT_TRUE(ComesToTell("ResultLeave"));
        // The confirmed warning must not carry her out of the scene once the result is there.
        EXPECT_EQ(Scenes::Current(), "InGame");
        EXPECT_FALSE(Tells("WarningOutMsg"));
        EXPECT_FALSE(Tells("PauseTitle"));
        // The back key has only the HUD's pause entry left, which does nothing under the result.
        EXPECT_EQ(BackKeyManager::Instance()->Depth(), 1);
        EXPECT_EQ(Sent("EndGame"), sent + 1);
        EXPECT_EQ(Time::Scale(), 1);

        TapWhenThere("Ready");
        driver.Wait(kSettle);
        if (won) {
            ASSERT_TRUE(Tells("ReviewPopup"));
            Press("Close");
        }
        EXPECT_EQ(Scenes::Current(), "Outgame");
        EXPECT_FALSE(Tells("AskContinueInGame"));
    }
}

TEST_F(RunEndTest, FallingWithARoomsLastMonsterHoldsTheWayOnUntilSheIsRevived) {
    Edit([](Account& account) { account.reviveTickets = 1; });
    StartRun(driver, {.stage = 5});
    FellHeroine(driver);
    // The room is cleared while she lies there, so the portal and the choice have to wait for the
    // revive.
    SlayMonsters(driver);
    ASSERT_TRUE(ComesToTell("ReviveTitle"));
    EXPECT_TRUE(Heroine().IsDown());
    EXPECT_FALSE(Room().goPortal->IsActive());
    EXPECT_THAT(Offer(), testing::IsEmpty());

    TapWhenThere("UseTicket");
    EXPECT_TRUE(ComesToTell("BonusTitle"));
    EXPECT_TRUE(Room().goPortal->IsActive());
}

TEST_F(RunEndTest, FallingWithTheLastBossEndsTheRunOnceWhicheverComesFirst) {
    // Giving up first makes it a defeat, and chapter 1 stays the best. If the boss dies while the
    // offer is still open, the run counts as won and opens chapter 2, though she stays down.
    for (const bool givesUpFirst : {true, false}) {
        StartRun(driver, {.stage = 50});
        const int sent = Sent("EndGame");
        givesUpFirst ? GiveUp() : FellHeroine(driver);
        SlayMonsters(driver);
        // Long enough for a second result or report to show itself.
        driver.Wait(9);
        EXPECT_EQ(Results(), 1);
        EXPECT_EQ(Sent("EndGame"), sent + 1);
        EXPECT_TRUE(Heroine().IsDown());
        EXPECT_FALSE(Tells("ReviveTitle"));
        EXPECT_EQ(Held().progress.BestChapter, givesUpFirst ? 1 : 2);
    }
}

}  // namespace
}  // namespace ql
