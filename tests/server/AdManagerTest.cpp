/*
 * Checks when the ad manager pays its reward, with either or both of its two video sources
 * refused, or with ads removed. StartWithout restarts the app, arranges the refusals and only then
 * builds the manager, so its first loads already meet them. Each payment adds to one counter,
 * which the tests read after waiting.
 */
#include "server/AdManager.h"

#include "support/ClientTest.h"

namespace ql {
namespace {

class AdManagerTest : public ClientTest {
protected:
    void StartWithout(std::initializer_list<const char*> loads) {
        driver.Restart();
        rewards = 0;
        // Refusing 100 times outlasts repeated attempts to load within a test.
        for (const char* load : loads) Arrange(load, {.kind = Fault::Kind::Refuse, .times = 100});
        Build("AdManager: {}");
        driver.Wait(kSettle);
    }

    void ShowAd() {
        AdManager::Instance()->Show_Ad([this] { ++rewards; });
    }

    int rewards = 0;
};

TEST_F(AdManagerTest, EitherServicePaysOnlyForAVideoWatchedToTheEnd) {
    for (const char* missing : {"LoadPlacement", "LoadVideo"}) {
        SCOPED_TRACE(missing);
        StartWithout({missing});
        ShowAd();
        // Closing after 2.8 seconds earns nothing, even 3 seconds later, while 3.1 seconds without
        // closing pay once.
        driver.Wait(2.8);
        Press("Close");
        driver.Wait(3);
        EXPECT_EQ(rewards, 0);
        ShowAd();
        driver.Wait(3.1);
        EXPECT_EQ(rewards, 1);
        EXPECT_TRUE(driver.Texts().empty());
    }
}

TEST_F(AdManagerTest, WithNoVideoBothButtonsGiveTheReward) {
    StartWithout({"LoadVideo", "LoadPlacement"});
    for (const char* button : {"OK", "Close"}) {
        ShowAd();
        driver.Wait(kSettle);
        EXPECT_TRUE(Tells("NoAddWarning"));
        Press(button);
    }
    EXPECT_EQ(rewards, 2);
}

TEST_F(AdManagerTest, AnAdRemoverPaysAtOnceAndNeverAgain) {
    StartWithout({});
    User().ADRemoverType = 1;
    ShowAd();
    EXPECT_EQ(rewards, 1);
    // A finish reported after the payment must not add a second reward.
    AdManager::Instance()->OnPlacementFinished("rewardedVideo", PlacementResult::Finished);
    driver.Wait(4);
    EXPECT_EQ(rewards, 1);
}

}  // namespace
}  // namespace ql
