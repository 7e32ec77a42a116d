/*
 * Drives the heroine selection inside the lobby: browsing the cards, buying with gold, gems or
 * real money, selecting, and leaving for the shop. Taps go through the user interface, and the
 * results are read both from the screen and from the account the server holds. Heroine ids start
 * at 1 while SelectPlayer takes an index from 0, so index 9 is heroine 10.
 */
#include "lobby/LobbyTest.h"
#include "lobby/heroines/SelectPlayerInfo.h"
#include "lobby/heroines/SelectPlayerMgr.h"

namespace ql {

class HeroinesTest : public LobbyTest {
protected:
    void OpenSelection() {
        Press("Sprite_Equip");
        Press("Hall/Heroines");
        driver.Wait(kSettle);
    }
    /// Taps the card to the right of the one in focus.
    void Next(int times = 1) {
        // Each tap waits for the cards to settle, since the next neighbour is at the tapped point
        // only then.
        for (int i = 0; i < times; ++i) {
            driver.TapAt({382, 760});
            driver.Wait(kSettle);
        }
    }
    static Object& Screen() { return Part("Pages/Frame/Heroines"); }
    static std::string InFocus() { return TextOf("Pages/Frame/Heroines/~Name/Label"); }
};

TEST_F(HeroinesTest, OneIsBoughtForGoldAndThenSelected) {
    Enter([](Account& account) { account.gold = 20'000; });
    OpenSelection();
    EXPECT_TRUE(Tells("HeroineSelected"));
    EXPECT_FALSE(driver.CanTap("Sprite_Shop"));
    // A drag of 70 to the left moves the focus by one card, from heroine 1 to heroine 2.
    Swipe({400, 760}, {330, 760});
    EXPECT_EQ(InFocus(), "Penny");
    Press("BuyForGold");
    EXPECT_EQ(TextOf("TopBar/Gold/Amount"), "5000");
    Press("Select");
    EXPECT_EQ(Held().selectedHeroine, 2);
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_TRUE(driver.Shows("Penny"));
    ExpectInStep();
}

TEST_F(HeroinesTest, ItOpensOnTheActiveHeroineWhoeverWasLookedAtLast) {
    Enter([](Account& account) {
        account.heroines = {1, 4};
        account.selectedHeroine = 4;
        account.gems = 600;
    });
    OpenSelection();
    Next(2);
    EXPECT_EQ(InFocus(), "Tempest");
    Press("Foot/Back");
    OpenSelection();
    EXPECT_EQ(InFocus(), "Kestrel");
    // Opening the screen a second time must not add its ten cards again.
    EXPECT_EQ(Screen().Find("~Cards")->ChildCount(), 10);

    driver.Drag({200, 350}, {245, 350}, 0.2);
    EXPECT_NEAR(Screen().Find("~Models")->GetInChildren<SelectPlayerInfo>()->go_model->LocalEuler().y, 120, 0.5f);

    // From heroine 4 this leads to 5, which also shows that the drag over the model did not move
    // the cards.
    Next();
    Press("BuyForGems");
    EXPECT_THAT(Held().heroines, testing::ElementsAre(1, 4, 5));
    ExpectInStep();
}

TEST_F(HeroinesTest, EveryWayToTheShopClosesTheSelection) {
    Enter();
    OpenSelection();
    Next();
    Press("BuyForGold");
    Press("Body/OK");
    // Gold is short here, so the purchase ends in an offer to visit the shop and no request goes
    // out.
    EXPECT_EQ(Sent("BuyPC"), 0);
    EXPECT_EQ(Tab(), "shop");
    EXPECT_FALSE(Screen().IsActive());

    OpenSelection();
    Press("TopBar/Gems");
    EXPECT_EQ(Tab(), "shop");
    EXPECT_FALSE(Screen().IsActive());
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(HeroinesTest, AStorePurchaseDeliversTheOneWhoWasPaidFor) {
    Enter();
    OpenSelection();
    Next(7);
    Press("BuyForMoney");
    Press("Body/Cancel");
    EXPECT_EQ(Sent("BuyPC"), 0);

    Press("BuyForMoney");
    // The focus moves to heroine 10 while the purchase of heroine 8 waits for its answer. The
    // delivery must follow the purchase, not the focus.
    Screen().Get<SelectPlayerMgr>()->SelectPlayer(9);
    Press("Accept");
    EXPECT_THAT(Held().heroines, testing::ElementsAre(1, 8));
    EXPECT_TRUE(User().dic_PCBuy[8]);
    EXPECT_FALSE(User().dic_PCBuy[10]);
}

}  // namespace ql
