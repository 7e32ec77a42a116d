/*
 * Lets the workbench bot play real fights and judges them from outside. One suite plays whole
 * chapters by touch and expects each to be cleared and reported; the other hashes a short fight
 * and expects the hash to follow from the seed, whether or not the frames are drawn.
 */
#include "support/EngineTest.h"
#include "workbench/Autoplay.h"
#include "workbench/Runs.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

class ChapterTest : public EngineTest, public testing::WithParamInterface<int> {
protected:
    ChapterTest() : EngineTest({.account = AccountKind::Lobby}) {}
};

TEST_P(ChapterTest, IsPlayedThroughByTouchAndReported) {
    SignInWith(driver, Gear::best, GetParam());
    StartRun(driver, {.chapter = GetParam()});
    const RunReport report = Autoplay(driver);
    EXPECT_TRUE(report.cleared && report.reported) << report.Json();
}

// The end of testing::Range is left out, so the chapters are 1 to 5.
INSTANTIATE_TEST_SUITE_P(Every, ChapterTest, testing::Range(1, 6), testing::PrintToStringParamName());

uint64_t HashOfAFight(uint64_t seed, bool drawn) {
    Driver driver({.seed = seed, .size = {135, 240}, .drawEveryFrame = drawn, .account = AccountKind::Lobby});
    StartRun(driver, {.chapter = 1, .stage = 17, .skills = {eSkill::a001_Multishot, eSkill::a021_Blaze}});
    Bot bot(driver);
    bot.Play(10);
    EXPECT_THAT(driver.Errors(), testing::IsEmpty());
    return bot.Hash();
}

TEST(AutoplayTest, TheSeedAloneDecidesAFight) {
    const uint64_t undrawn = HashOfAFight(1, false);
    EXPECT_EQ(HashOfAFight(1, true), undrawn);
    // Without this, a hash that came out the same for every fight would pass.
    EXPECT_NE(HashOfAFight(2, false), undrawn);
}

}  // namespace

}  // namespace ql
