/*
 * Signs a client in against an arranged back end and checks what it holds, shows and sends
 * afterwards. A test first shapes the account, the catalogue or the fault for a named request,
 * because the sign-in reads them as it runs; then it calls SignIn and compares the client's tables
 * with the account it started from. Tests that need a second client call driver.Restart, which
 * starts the client anew while the account stays.
 */
#include <fstream>

#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Skill.h"
#include "framework/AesOperation.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "server/Notices.h"
#include "support/ClientTest.h"

namespace ql {
namespace {

using namespace std::chrono_literals;
using SignInTest = ClientTest;

TEST_F(SignInTest, LoadsTheAccount) {
    Edit([](Account& account) {
        account.gold = 1234;
        // The values differ from each other so that a mix-up of neighbouring entries would show.
        account.keys = {4, 5};
        account.scrolls = {1, 2, 3, 4, 5};
        account.progress = {
            .BestChapter = 3, .BestStage = 7, .RewardChapter = 2, .RewardStage = 10, .SelectChapter = 2};
        // The assignment inside the call selects heroine 4 and at the same time lists her as
        // owned.
        account.heroines.insert(account.selectedHeroine = 4);
        account.skillLevels = {{eSkill::a021_Blaze, 3}, {eSkill::b009_ArrowSpeed, 2}};
        account.dayPackAt[1] = DateTime(123456789ms);
        account.adRemover = AdRemover::Permanent;
        account.AddItem(eEquipType::c02_Helmet, eGrade::a04_Epic, 12);
    });
    SignIn();
    ASSERT_TRUE(Server().IsLogin);
    EXPECT_FALSE(IsBusy());
    EXPECT_EQ(Server().m_Userinfo->accountId, Held().id);
    EXPECT_EQ(Held().displayName, Local().games.UserName());
    EXPECT_EQ(Server().list_news.size(), Local().catalogue.news.size());
    EXPECT_FALSE(AesOperation::IsKeyBuiltIn());
    EXPECT_EQ(User().Get_Money(eCurrencyType::GO), 1234);
    // Keys are named from 1, so Key2 is keys[1], which is 5; scrolls are named from 0, so Scroll_3
    // is scrolls[3], which is 4.
    EXPECT_EQ(User().dic_KeyInfo.at("Key2"), 5);
    EXPECT_EQ(User().dic_ScrollInfo.at("Scroll_3"), 4);
    EXPECT_EQ(User().ChapterStageInfo.BestStage, 7);
    EXPECT_EQ(User().ChapterStageInfo.SelectChapter, 2);
    EXPECT_EQ(User().m_iSelectPlayer, 4);
    EXPECT_TRUE(User().dic_PCBuy.at(4));
    EXPECT_FALSE(User().dic_PCBuy.at(2));
    EXPECT_EQ(User().m_DayPakage2Time, DateTime(123456789ms));
    EXPECT_EQ(User().ADRemoverType, 2);
    // Blaze's level is read from OutGameLv and ArrowSpeed's from Level; the account keeps both
    // kinds in one map.
    EXPECT_EQ(Table_Skill::Instance()->GetSkillData(eSkill::a021_Blaze)->OutGameLv, 3);
    EXPECT_EQ(Table_Skill::Instance()->GetSkillData(eSkill::b009_ArrowSpeed)->Level, 2);
    const auto& items = Table_Equip::Instance()->list_MyData;
    // One item is the bow that the account has from the start, the other the helmet added above.
    // This must be an assertion, as the next lines index both.
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0]->IsEquip, eRootEquipType::a01_Weapon);
    EXPECT_EQ(items[1]->Grade, eGrade::a04_Epic);
    EXPECT_EQ(items[1]->Level, 12);
}

TEST_F(SignInTest, TheFirstBowIsEquippedEvenIfTheFirstSignInMetMaintenance) {
    // The part after the first comma is the message; the matcher wants it as a whole text, so the
    // third part must not be shown with it.
    Local().catalogue.status = "7,Back at noon,ignored";
    SignIn();
    EXPECT_THAT(driver.Texts(), testing::Contains("Back at noon"));
    EXPECT_FALSE(Server().IsLogin);
    Press("OK");
    EXPECT_TRUE(App::IsQuitting());

    driver.Restart();
    Local().catalogue.status = "0";
    SignIn();
    EXPECT_TRUE(Table_Equip::Instance()->Get_EquipItemData(eRootEquipType::a01_Weapon));
}

TEST_F(SignInTest, EachFailingStepIsFatalWithItsOwnMessage) {
    const std::pair<std::string, std::string> steps[] = {{"SignIn", "소셜 로그인 실패"},
                                                         {"ReadTitleData", "서버 점검 체크 실패"},
                                                         {"ReadTime", "Get ServerTime 실패"},
                                                         {"GetUserReadOnlyData", "유저 정보 획득 실패"},
                                                         {"ReadInventory", "인벤토리 획득 실패"}};
    for (const auto& [request, heading] : steps) {
        SCOPED_TRACE(request);
        driver.Restart();
        // One request is refused in each round, and the message must end in that request's own
        // name.
        Arrange(request, {.kind = Fault::Kind::Refuse});
        SignIn();
        driver.Wait(11);
        EXPECT_TRUE(driver.Shows(heading + "\n\n" + request));
        EXPECT_FALSE(Server().IsLogin);
        Press("Close");
        EXPECT_TRUE(App::IsQuitting());
    }
}

TEST_F(SignInTest, TheGamesServiceIsAskedAgainOnOk) {
    Arrange("GamesSignIn", {.kind = Fault::Kind::Refuse});
    SignIn();
    driver.Wait(11);
    EXPECT_TRUE(driver.Shows(Localize("GamesSignInFailed") + "\n" + Localize("ReLogin")));
    // The refusal is used up by the first attempt, so the one that OK starts can get through.
    Press("OK");
    driver.Wait(kSignInSeconds);
    EXPECT_TRUE(Server().IsLogin);
}

TEST_F(SignInTest, DamagedUserDataIsAnErrorThatKeepsTheKeyToItself) {
    // The JSON breaks off inside the string, so it can't be parsed, yet the text at hand contains
    // the key.
    AnswerWith("GetUserReadOnlyData", R"({"key":"secret-secret-secret)");
    SignIn();
    EXPECT_FALSE(Server().IsLogin);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(SignInTest, ALateAnswerToAStepThatWasTakenAgainIsDropped) {
    Arrange("ReadTitleData", {.kind = Fault::Kind::Delay, .seconds = 5});
    SignIn();
    // Starts the steps again while the first ReadTitleData is still under way; its answer comes
    // after 5 of the 6 seconds waited.
    Server().RetrySignIn();
    driver.Wait(6);
    EXPECT_TRUE(Server().IsLogin);
    // Had the late answer been accepted too, it would have led to a second request for the user
    // data.
    EXPECT_EQ(Local().courier.TimesSent("GetUserReadOnlyData"), 1);
}

TEST_F(SignInTest, AnUnlistedOrExpiredVersionIsRefused) {
    using Versions = std::map<std::string, std::string>;
    // The first list has a date far ahead, but for another version; the second has the right
    // version, with a date that has passed.
    for (const Versions& versions : {Versions{{"0.0.1", "2200.1.1"}}, Versions{{Device::AppVersion(), "2027.1.4"}}}) {
        driver.Restart();
        Local().catalogue.versions = versions;
        SignIn();
        EXPECT_TRUE(Tells("NeedUpdateApp"));
        EXPECT_FALSE(Server().IsLogin);
        Press("OK");
    }
    // One page is opened for each of the two refusals, by the OK in its message.
    EXPECT_EQ(driver.OpenedUrls().size(), 2u);
}

TEST_F(SignInTest, AVersionThatExpiresInTheBackgroundIsRefusedOnReturn) {
    Local().catalogue.versions = {{Device::AppVersion(), "2027.1.5"}};
    SignIn();
    // The first return comes after 10 hours, when the version still holds, and the second after
    // 20, when its date has passed.
    for (const bool expired : {false, true}) {
        driver.SetBackground(true);
        driver.Skip(10 * 3600);
        driver.SetBackground(false);
        driver.Wait(kSettle);
        EXPECT_EQ(Tells("NeedUpdateApp"), expired);
    }
}

TEST_F(SignInTest, TheServerClockKeepsTimeThroughAPause) {
    SignIn();
    // A scale of 0 stops scaled time, so a server clock that ran on it would fall 30 seconds
    // behind.
    Time::SetScale(0);
    driver.Wait(30);
    EXPECT_LT(std::chrono::abs(Time::UtcNow() - ServerInfo::ServerTime()), 50ms);
}

TEST_F(SignInTest, EnergyIsFetchedWhenItsPointIsDue) {
    SignIn();
    Server().StartGame({});
    driver.Wait(kSettle);
    EXPECT_EQ(User().Get_Money(eCurrencyType::EN), 15);
    driver.Skip(12 * 60);
    driver.Wait(5);
    EXPECT_EQ(User().Get_Money(eCurrencyType::EN), 16);
    // Guards against asking again and again while the point is due.
    EXPECT_LE(Local().courier.TimesSent("ReadInventory"), 3);
}

TEST_F(SignInTest, OnlyAnImmediateRepeatOfAnEventIsDropped) {
    // The second A follows an A and is dropped; the last one follows B and is kept, which gives
    // ABA.
    for (const char* name : {"A", "A", "B", "A"}) ServerInfo::Send_CustomEvent(name);
    std::ifstream log(App::ProfileFolder() / "log.txt");
    std::string events;
    for (std::string line; std::getline(log, line);) {
        // The event's name ends the line, so names of one letter can be collected by their last
        // character.
        if (line.find("analytics") != line.npos) events += line.back();
    }
    EXPECT_EQ(events, "ABA");
}

}  // namespace
}  // namespace ql
