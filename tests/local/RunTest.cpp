/*
 * Follows a run from its start to the report of its end. Starting returns a grant that says what
 * the run may bring, and the report is measured against it: an honest one is paid once, an
 * excessive one is refused without a trace. The tests build a report by laying their changes over
 * an empty-handed defeat, so a case shows just what matters to it. Restarts in between show that
 * both the grant and the answer are stored.
 */
#include <set>

#include "local/BackEndTest.h"

namespace ql {
namespace {

class RunTest : public BackEndTest {
protected:
    // The grant travels as text inside the reply, so it has to be parsed a second time.
    Json Start() { return Json::parse(Call("StartGame").at("ChapterData").get<std::string>()); }

    /// An empty-handed defeat, with `changes` laid over it.
    Json End(const Json& changes) {
        Json report = Json::parse(R"({"Data":{"Exp":"0"},"Gold":0,"Scroll0":0,"Scroll1":0,"Scroll2":0,"Scroll3":0,
                                      "Scroll4":0,"Items":[],"ChapterClear":false,"UEditor":false})");
        // A merge patch reaches into nested objects, so changing BestStage keeps Exp in Data.
        // Arrays are replaced as a whole, and a null removes its field, which is how a case leaves
        // out ChapterClear.
        report.merge_patch(changes);
        return Call("EndGame", report.dump());
    }

    // A victory that opens the next chapter and selects it. The numbers in Data are sent as text,
    // unlike the gold and scrolls beside them.
    static Json Clear(int exp, const std::string& nextChapter) {
        return {{"ChapterClear", true},
                {"Data",
                 {{"Exp", std::to_string(exp)},
                  {"BestChapter", nextChapter},
                  {"BestStage", "1"},
                  {"SelectChapter", nextChapter}}}};
    }

    LeaderboardPage Leaderboard(const std::string& statistic) {
        LeaderboardPage page;
        Local().backEnd.ReadLeaderboard({statistic, 0, 100}, [&page](const LeaderboardPage& read) { page = read; }, {});
        // The page arrives through the callback, which writes to a local variable, so the frame
        // has to run before the function returns.
        driver.Frame();
        return page;
    }
};

TEST_F(RunTest, TheGrantOffersSixSkillsOfTheChapterAndOutlivesARestart) {
    const Json grant = Start();
    // A set drops duplicates, so a size of 6 proves that the six skills differ.
    std::set<eSkill> skills;
    for (int i = 0; i < 6; ++i)
        skills.insert(*ParseEnum<eSkill>(grant.at("Skill" + std::to_string(i)).get<std::string>()));
    EXPECT_EQ(skills.size(), 6u);
    for (const eSkill skill : skills) {
        EXPECT_LE(Local().catalogue.Skill(skill)->Vchapter, 1);
        EXPECT_FALSE(Local().catalogue.Skill(skill)->Passive);
    }
    Restart();
    EXPECT_EQ(Json::parse(Call("Get_InGameData").at("data").get<std::string>()), grant);
}

TEST_F(RunTest, AReportSentTwiceGetsTheSameAnswerAndPaysOnce) {
    const Account before = Held();
    const Json grant = Start();
    // The run lasts 90 seconds of game time, which the answer gives as about 90000 milliseconds.
    driver.Skip(90);
    Json report = Clear(50, "2");
    report.update({{"Gold", 1234}, {"Scroll1", grant.at("MaxScroll1")}, {"Items", {grant.at("ItemID").at("0")}}});
    const Json answer = End(report);
    EXPECT_EQ(answer.at("Currency").at("GO"), before.gold + 1234);
    EXPECT_EQ(answer.at("Scroll").at("Scroll_1"), grant.at("MaxScroll1"));
    // The new item gets number 2, because the first bow already has number 1.
    EXPECT_EQ(answer.at("Items"), Json({{"2", grant.at("ItemID").at("0")}}));
    EXPECT_EQ(answer.at("Exp"), 50);
    EXPECT_NEAR(answer.at("Time").get<int>(), 90000, 100);
    EXPECT_EQ(Held().progress.BestChapter, 2);

    const auto paid = Stored();
    Restart();
    // After the restart the same report gets its stored answer again and pays nothing more. A
    // different report is refused, as the run is over.
    EXPECT_EQ(End(report), answer);
    EXPECT_NE(CodeOf(End({{"Gold", 1}})), "0");
    EXPECT_EQ(CodeOf(Call("Get_InGameData")), "-1");
    EXPECT_EQ(Stored(), paid);
}

TEST_F(RunTest, WhatTheRunCouldNotHaveBroughtIsRefused) {
    const Json grant = Start();
    const Json item = grant.at("ItemID").at("0");
    // Each case spoils an otherwise acceptable report in one way. Experience shows the limit: 50
    // is accepted for this chapter, so 51 has to fail.
    std::vector<std::pair<Json, std::string>> cases = {
        {{{"Gold", 1000000}}, "-1"},
        {{{"Gold", -1}}, "-1"},
        {{{"Items", {"s02_Gold"}}}, "-99"},
        {{{"Items", std::vector(grant.at("ItemID").size() + 1, item)}}, "-99"},
        {{{"Data", {{"Exp", "51"}}}}, "-99"},
        {{{"Data", {{"BestStage", "51"}}}}, "-99"},
        {{{"Data", {{"BestChapter", "2"}}}}, "-99"},
        {{{"Data", {{"Key2", "1"}}}}, "-99"},
        {Clear(50, "3"), "-99"},
        {{{"ChapterClear", nullptr}}, "-99"},
    };
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        const std::string digit = std::to_string(kind);
        // One scroll above the grant is too many. The code names the kind: -2 for kind 0, -3 for
        // kind 1, and so on.
        cases.push_back(
            {{{"Scroll" + digit, grant.at("MaxScroll" + digit).get<int>() + 1}}, std::to_string(-2 - kind)});
    }
    const auto before = Stored();
    for (const auto& [changes, code] : cases) {
        EXPECT_EQ(CodeOf(End(changes)), code) << changes;
        // A refusal must also leave the run open, or the next case would be turned away for
        // another reason than its own.
        EXPECT_EQ(Stored(), before) << changes;
    }
}

TEST_F(RunTest, TheLuckiestHonestRunOfEachChapterIsPaid) {
    const SkillData& goldSkill = *Local().catalogue.Skill(eSkill::a048_PropertyGod);
    // Adds up the bonuses on gold that a player could have at the same time, with the gold skill
    // at its highest level.
    const float bonus =
        Local().catalogue.Heroine(2)->Value + goldSkill.Value1 + goldSkill.Value4 * goldSkill.MaxLv + 0.2f;
    for (const ChapterInfoData& chapter : Local().catalogue.chapters) {
        Edit([&](Account& account) {
            // Just enough for the one start of this round.
            account.energy = 5;
            account.exp = 0;
            account.heroines.insert(2);
            account.skillLevels[goldSkill.SkillID] = goldSkill.MaxLv;
            account.progress = {.BestChapter = 5, .SelectChapter = chapter.Chapter};
        });
        // The cast drops the fraction, so the gold of a single monster is a whole number before it
        // is multiplied.
        const int perMonster = static_cast<int>(Start().at("GoldPerMob").get<int>() * (1 + bonus));
        const int gold = chapter.MaxStage * (25 * perMonster + 100 * chapter.Chapter) + 15 * 25 * chapter.Chapter;
        // Chapter 3 gives five times as much per stage: its 10 stages bring 10 * 3 * 5 = 150,
        // while the 50 stages of chapter 2 bring 50 * 2 = 100.
        const int exp = chapter.MaxStage * chapter.Chapter * (chapter.Chapter == 3 ? 5 : 1);
        EXPECT_EQ(CodeOf(End({{"Gold", gold}, {"ChapterClear", true}, {"Data", {{"Exp", std::to_string(exp)}}}})), "0");
    }
    EXPECT_EQ(Held().progress.BestStage, 50) << "the last chapter's last reward must be claimable";
}

TEST_F(RunTest, AbandonedRunsDoNotRaiseTheExperienceLimit) {
    Start();
    Start();
    // One run of this chapter allows 50 experience. If the two starts added up to 100, these 80
    // would be accepted.
    End({{"Data", {{"Exp", "80"}}}});
    EXPECT_EQ(Held().exp, 0);
}

TEST_F(RunTest, TheLeaderboardHoldsTheFastestClearOnly) {
    Local().backEnd.SetDisplayName("Robin");
    // The defeat after 10 seconds is the shortest run and must not count. Of the three victories
    // the second is the fastest, and the slower one after it must not replace it. Four starts at 5
    // energy use up exactly the 20 of a new account.
    for (const auto& [seconds, cleared] : {std::pair(10, false), {200, true}, {100, true}, {300, true}}) {
        Edit([](Account& account) { account.progress = {.BestChapter = 2}; });
        Start();
        driver.Skip(seconds);
        End({{"ChapterClear", cleared}});
    }
    const LeaderboardPage page = Leaderboard("Chapter 1");
    ASSERT_EQ(page.size(), 1u);
    EXPECT_EQ(page[0].displayName, "Robin");
    // The board holds milliseconds, so 100 seconds read as about 100000.
    EXPECT_NEAR(page[0].value, 100000, 100);
    EXPECT_TRUE(Leaderboard("Chapter 2").empty());
}

}  // namespace
}  // namespace ql
