/*
 * Checks what an account keeps and how it changes while the game is closed. The tests move the
 * clock by restarting with a given time away, call server functions in between, and read the
 * stored account back. They cover energy, daily counts, months without ads, the key and damaged
 * data. The order of the restarts matters, since each one starts from the clock that the last one
 * left.
 */
#include <fstream>

#include "local/BackEndTest.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

using namespace std::chrono_literals;
using AccountTest = BackEndTest;

TEST_F(AccountTest, ANewOneHasItsBowAndAPrivateKey) {
    const Account account = Held();
    EXPECT_THAT(account.items, testing::ElementsAre(OwnedItem{1, eEquipType::a01_Weapon, eGrade::a01_Normal, 1}));
    EXPECT_EQ(account.cipherKey.size(), 32u);
    // A second account made from the same catalogue must draw a key of its own.
    EXPECT_NE(account.cipherKey, Account::Create(Local().catalogue, {}).cipherKey);
    EXPECT_EQ(Call("GetUserReadOnlyData").at("key"), account.cipherKey);

    using std::filesystem::perms;
    // The key lies in this file, so no other user of the machine may read it, and the log must not
    // repeat it.
    EXPECT_EQ(status(App::ProfileFolder() / "account.db").permissions(), perms::owner_read | perms::owner_write);
    std::ifstream log(App::ProfileFolder() / "log.txt");
    EXPECT_THAT(std::string(std::istreambuf_iterator(log), {}), testing::Not(testing::HasSubstr(account.cipherKey)));
}

TEST_F(AccountTest, NothingIsServedWithoutTheGamesServicesCode) {
    BackEnd& backEnd = Local().backEnd;
    std::vector<std::string> failures;
    const BackEnd::OnError note = [&failures](const ServiceError& error) { failures.push_back(error.request); };
    backEnd.ForgetCredentials();
    backEnd.SignIn({backEnd.TitleId(), "guessed", true}, {}, note);
    backEnd.Call({"StartGame"}, {}, note);
    // Errors are delivered with a frame, in the order of the calls. Energy is still 20 afterwards,
    // so the refused start has not charged its 5.
    driver.Frame();
    EXPECT_THAT(failures, testing::ElementsAre("SignIn", "StartGame"));
    EXPECT_EQ(Held().energy, 20);
}

TEST_F(AccountTest, EnergyComesBackWhileTheGameIsClosed) {
    // Energy is full at 20 here. The start that follows takes 5, and the 11 minutes after it are
    // too short for a point, so 15 stays 15.
    Restart(5h);
    Call("StartGame");
    Restart(11min);
    EXPECT_EQ(Held().energy, 15) << "time spent full must not count";
    Call("StartGame");
    // 20 - 5 - 5 leaves 10. Together 11 + 14 = 25 minutes bring two points, hence 12; counted from
    // the second start alone, 14 minutes would bring one.
    Restart(14min);
    EXPECT_EQ(Held().energy, 12) << "spending must not restart the running interval";
    Restart(48h);
    EXPECT_EQ(Held().energy, 20);
    // Recovery stops at 20, but a purchase may go past that. The 40 neither grows nor is cut back
    // in the following hour.
    Call("BuyEN");
    Restart(1h);
    EXPECT_EQ(Held().energy, 40);
}

TEST_F(AccountTest, DailyCountsRenewAtMidnightUtc) {
    const Account fresh = Held();
    // This claim is the 15th and completes the calendar, so the next day has to begin again from
    // 0.
    Edit([](Account& account) { account.attendanceDays = 14; });
    Call("Get_Attendance", R"({"AD":false})");
    Call("ViewAD");
    Call("Reincarnation", R"({"UseType":2})");
    Call("Update_PKItem_AD");

    // Stops about a second short of midnight. Rounding down to whole seconds keeps the clock from
    // slipping over it, and the next restart of 2 seconds then crosses it.
    Restart(std::chrono::floor<std::chrono::seconds>(fresh.day + 24h - Time::UtcNow()) - 1s);
    EXPECT_FALSE(Held().attendanceOpen);
    EXPECT_EQ(Held().energyVideos, fresh.energyVideos - 1);
    EXPECT_EQ(CodeOf(Call("BuyCheck_InAppItem", R"({"ID":103})")), "-2");

    Restart(2s);
    EXPECT_TRUE(Held().attendanceOpen);
    EXPECT_EQ(Held().attendanceDays, 0) << "the calendar starts over";
    EXPECT_EQ(Held().energyVideos, fresh.energyVideos);
    EXPECT_EQ(Held().reviveVideos, fresh.reviveVideos);
    EXPECT_EQ(CodeOf(Call("BuyCheck_InAppItem", R"({"ID":103})")), "0");
}

TEST_F(AccountTest, MonthsWithoutAdsAddUpAndEnd) {
    for (int month = 0; month < 2; ++month) {
        // The second month is paid while the first still runs and must be added to its end: 30 +
        // 30 days, so ads are still off after 59 and back after 60.
        Local().purchases.Pay(Local().catalogue.Article(301)->GoogleID);
        Call("Update_ARItem");
    }
    Restart(59 * 24h);
    EXPECT_EQ(Held().adRemover, AdRemover::Month);
    Restart(24h);
    EXPECT_EQ(Held().adRemover, AdRemover::None);
}

TEST_F(AccountTest, ADamagedOneIsRefusedAndNotReplaced) {
    // Breaks the stored JSON directly in the database. Reading must throw and leave the rows
    // alone, since a fresh account written in its place would wipe out the player's progress.
    Local().database.Run("UPDATE account SET value = '[oops' WHERE field = 'items'");
    const auto damaged = Stored();
    EXPECT_THROW(Held(), StorageError);
    EXPECT_EQ(Stored(), damaged);
}

TEST_F(AccountTest, TheGamesServiceKeepsAchievementsAndBestTimes) {
    Local().games.Unlock("clear_chapter_1");
    // Progress reported after the unlocking must not lock the achievement again.
    Local().games.SetProgress("clear_chapter_1", 10);
    for (const int time : {5000, 3000, 4000}) Local().games.PostScore("fastest_chapter_2", time);
    Restart();
    EXPECT_TRUE(Local().games.IsUnlocked("clear_chapter_1"));
    EXPECT_FALSE(Local().games.IsUnlocked("clear_chapter_2"));
    // The lowest time wins whatever the order of posting, and a board without a score gives no
    // value instead of 0.
    EXPECT_EQ(Local().games.BestScore("fastest_chapter_2"), 3000);
    EXPECT_EQ(Local().games.BestScore("fastest_chapter_1"), std::nullopt);
}

}  // namespace
}  // namespace ql
