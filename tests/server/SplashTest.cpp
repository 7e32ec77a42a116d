/*
 * Follows a fresh client from the title to the scene it ends up in: straight into a run for a new
 * player, the lobby for one who has agreed to the terms. Nothing calls SignIn here, since the
 * title signs in by itself as time passes. So accounts and faults are arranged before the first
 * wait, or right after a restart.
 */
#include "platform/device/Device.h"
#include "platform/scene/Scenes.h"
#include "support/GameTest.h"

namespace ql {
namespace {

class SplashTest : public GameTest {
protected:
    SplashTest() : GameTest(AccountKind::Fresh) {}

    // Lets the game run until the scene is the current one, and gives false if that takes more
    // than 5 seconds.
    bool Reaches(const std::string& scene) {
        return driver.WaitUntil([&scene] { return Scenes::Current() == scene; }, 5);
    }
};

TEST_F(SplashTest, ANewPlayerSeesTheTitleAndGoesStraightIntoARun) {
    driver.Wait(1.4);
    EXPECT_FALSE(Tells("SigningIn"));
    driver.Wait(0.2);
    EXPECT_TRUE(Tells("SigningIn"));
    EXPECT_TRUE(Reaches("InGame"));
    // The run has been paid for by the time its scene is reached.
    EXPECT_EQ(Held().energy, 15);
}

TEST_F(SplashTest, OneWhoHasAcceptedTheTermsGoesToTheLobbyWhichDeliversAKeptPurchase) {
    Edit([](Account& account) { account.agreed = true; });
    const ShopData& pack = *Local().catalogue.Article(401);
    Local().purchases.Pay(pack.GoogleID);
    // Worked out before the game runs, because the delivery changes the gems held.
    const int expected = Held().gems + pack.Quantity;
    ASSERT_TRUE(Reaches("Outgame"));
    driver.Wait(5);
    EXPECT_THAT(driver.Texts(), testing::Contains(std::to_string(expected)));
    EXPECT_EQ(Held().energy, 20);
    ExpectInStep();
}

TEST_F(SplashTest, TheTitleWaitsForTheStore) {
    Arrange("OpenStore", {.kind = Fault::Kind::Delay, .seconds = 7});
    driver.Wait(6);
    EXPECT_TRUE(Server().IsLogin);
    EXPECT_EQ(Scenes::Current(), "Splash");
    EXPECT_FALSE(driver.CanTap("Retry"));
    // Six of the store's seven seconds are over, so the title has to move on well within the
    // limit.
    EXPECT_TRUE(Reaches("InGame"));
}

TEST_F(SplashTest, EveryDeadEndOffersAnotherTry) {
    const std::pair<std::string, Fault> faults[] = {
        {"GamesSignIn", {.kind = Fault::Kind::Refuse}},
        {"ReadNews", {.kind = Fault::Kind::Refuse}},
        {"ReadTime", {.kind = Fault::Kind::LoseReply}},
        {"StartGame", {.kind = Fault::Kind::Garble, .reply = R"({"error":"-1"})"}}};
    for (const auto& [request, fault] : faults) {
        SCOPED_TRACE(request);
        driver.Restart();
        Arrange(request, fault);
        ASSERT_TRUE(driver.WaitUntil([this] { return driver.CanTap("OK"); }));
        driver.Wait(kSettle);
        Press("Close");
        EXPECT_TRUE(driver.CanTap("Quit"));
        driver.Tap("Retry");
        // Each fault hits one request, so the second try can succeed.
        EXPECT_TRUE(Reaches("InGame"));
    }
}

TEST_F(SplashTest, TheDebugPanelIsReachableOnlyWhenAskedFor) {
    Arrange("OpenStore", {.kind = Fault::Kind::LoseRequest});
    driver.Wait(2);
    EXPECT_FALSE(driver.CanTap("Debug"));

    driver.Restart();
    Device::Current().debug = true;
    Arrange("OpenStore", {.kind = Fault::Kind::LoseRequest});
    driver.Wait(2);
    for (const char* option : {"Map10", "PlusMap1", "Chapter3", "HP_Heal"}) {
        Press("Debug");
        Press(option);
    }
    // Map10 followed by PlusMap1 makes 11.
    EXPECT_EQ(User().m_CheatMap, 11);
    EXPECT_EQ(User().ChapterStageInfo.SelectChapter, 3);
    // The panel changes the client's choice of chapter but not the account's.
    EXPECT_EQ(Held().progress.SelectChapter, 1);
}

}  // namespace
}  // namespace ql
