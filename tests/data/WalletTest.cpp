/*
 * Checks how the lobby presents the user's money and energy: the top bar has to follow both, and a
 * purchase beyond her means has to end in the shop tab.
 */
#include "lobby/Lobby.h"
#include "support/GameTest.h"

namespace ql {
namespace {

class WalletTest : public GameTest {
protected:
    WalletTest() {
        Edit([](Account& account) { account.energy = 19; });
        driver.SignIn();
    }
};

TEST_F(WalletTest, TheTopBarFollowsMoneyAndCountsDownToTheNextEnergy) {
    User().Add_Money(eCurrencyType::GO, 123 - User().Get_Money(eCurrencyType::GO));
    // 75.5 seconds show as 01:15; the half second keeps the passing frame from tipping it to
    // 01:14.
    User().m_EnergyRechargeTime->nextPointTime = ServerInfo::ServerTime() + std::chrono::milliseconds(75'500);
    driver.Frame();
    EXPECT_THAT(driver.Texts(), testing::IsSupersetOf({"123", "01:15"}));
}

TEST_F(WalletTest, AShortageLeadsToTheShop) {
    int closed = 0;
    const int gold = User().Get_Money(eCurrencyType::GO);
    EXPECT_TRUE(User().Check_EnoughMoney(eCurrencyType::GO, gold, true));
    // Exactly enough passes; one more opens the popup, whose callback runs once.
    EXPECT_FALSE(User().Check_EnoughMoney(eCurrencyType::GO, gold + 1, true, [&closed] { ++closed; }));
    driver.Wait(kSettle);
    EXPECT_TRUE(driver.Shows(Localize("NotEnoughGold") + "\n\n" + Localize("BuyQuestion")));
    Press("OK");
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Lobby::Instance()->CurrentTab(), "shop");
}

}  // namespace
}  // namespace ql
