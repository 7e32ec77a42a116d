/*
 * Buys things in the shop and its popups by touch, and checks what the player then sees and owns.
 * A test fixes gems, keys or progress in the account, turns to a tab, taps a purchase and waits
 * out the box or video before it reads labels, balances and item counts. Timers and daily limits
 * are reached by jumping the clock.
 */
#include "PagesTest.h"
#include "lobby/Lobby.h"
#include "lobby/shop/NewYearEvent.h"
#include "platform/core/DateText.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

using namespace std::chrono_literals;

class Shop : public PagesTest {
protected:
    // Leaving out the keys sets both counts to zero, so a box has to be paid for in gems.
    static void Hold(int gems, std::array<int, 2> keys = {}) {
        Edit([&](Account& account) {
            account.gems = gems;
            account.keys = keys;
        });
    }
    static std::string TextOf(const std::string& path) { return InLobby(path)->Get<Label>()->Text(); }
    static int ItemCount() { return Held().items.size(); }

    // Skip takes seconds, so 12h goes in as 43200. The wait comes on top of the jump, which puts a
    // countdown read next slightly past the round figure.
    void SkipTime(std::chrono::milliseconds time) {
        driver.Skip(std::chrono::duration<double>(time).count());
        driver.Wait(1.1);
    }
};

TEST_F(Shop, AKeyOpensABoxWhichHoldsTheInputUntilItsItemIsOut) {
    Hold(0, {1, 0});
    Enter("Shop");
    EXPECT_EQ(TextOf("~HeroBox/Buy/Label"), "1");
    Use("~HeroBox/Buy");
    // The back key arrives while the box is still playing and must not close it, so one screen
    // stays open.
    PressBack();
    EXPECT_EQ(OpenScreens(), 1);
    WaitForInput();
    EXPECT_TRUE(Tells(Table_Equip::Instance()->Get_AllInventoryItemList().back()->ItemName));
    EXPECT_FALSE(driver.CanTap("Again"));
    PressBack();
    // With the key spent, the button goes from the number of keys to the price in gems.
    EXPECT_EQ(TextOf("~HeroBox/Buy/Label"), "x60");
    // The account starts with one item, so one box makes two.
    EXPECT_EQ(ItemCount(), 2);
    ExpectInStep();
}

TEST_F(Shop, AnotherLegendBoxIsCheaperUntilTheGemsRunOut) {
    Hold(600);
    Enter("Shop");
    Use("~LegendBox/Buy");
    WaitForInput();
    Press("Again");
    WaitForInput();
    // The two boxes cost 600 - 40 = 560 together, the second less than the first. The 40 left over
    // can't pay for a third.
    EXPECT_EQ(Gems(), 40);
    EXPECT_EQ(ItemCount(), 3);
    Press("Again");
    EXPECT_TRUE(Tells("NotEnoughGem"));
    Press("Body/OK");
    // OK has to close the box's result along with the warning, or a screen would still be counted
    // here.
    EXPECT_EQ(OpenScreens(), 0);
    ExpectInStep();
}

TEST_F(Shop, ARefusedBoxGivesTheKeyBack) {
    Hold(0, {0, 2});
    Enter("Shop");
    Refuse("BuyItem_byKey2");
    Use("~LegendBox/Buy");
    EXPECT_TRUE(Tells("NotEnoughStuff"));
    EXPECT_EQ(TextOf("~LegendBox/Buy/Label"), "2");
    ExpectInStep();
}

TEST_F(Shop, AFullBagOpensNoBox) {
    // Tops the bag up to 250 items, counting those already in it. At that number both the paid and
    // the free button have to refuse.
    Edit([](Account& account) {
        while (account.items.size() < 250) account.AddItem(eEquipType::e01_Ring, eGrade::a06_Legend);
    });
    Enter("Shop");
    for (const char* button : {"~HeroBox/Buy", "~HeroBox/Free"}) {
        Use(button);
        EXPECT_TRUE(Tells("NotEnoughInventory")) << button;
        PressBack();
    }
    ExpectInStep();
}

TEST_F(Shop, FreeBoxesComeBackByTimersThatNoTapStops) {
    Hold(0);
    Enter("Shop");
    for (const char* button : {"~HeroBox/Free", "~LegendBox/Free"}) {
        Use(button);
        WatchVideo();
        WaitForInput();
        Press("Buttons/Close");
    }
    EXPECT_EQ(ItemCount(), 3);
    // The boxes come back after 12 hours and after 3 days. The seconds spent on the video and the
    // opening have already broken the last full minute, hence 11h 59m and 2d 23h 59m.
    EXPECT_EQ(TextOf("~HeroBox/Timer"), "Free in 11h 59m");
    EXPECT_EQ(TextOf("~LegendBox/Timer"), "Free in 2d 23h 59m");

    // This failed purchase sits between reading the timers and the jump: had the tap stopped them,
    // the hero box would still be locked after 12 hours. The legend box has about 60 hours to go
    // by then.
    Use("~HeroBox/Buy");
    EXPECT_TRUE(Tells("NotEnoughGem"));
    PressBack();
    SkipTime(12h);
    EXPECT_TRUE(driver.CanTap("HeroBox/Free"));
    EXPECT_FALSE(driver.CanTap("LegendBox/Free"));
    ExpectInStep();
}

TEST_F(Shop, TheOddsNoticeToggles) {
    Enter("Shop");
    EXPECT_EQ(TextOf("~HeroBox/Odds"), "[DCDCDC]Normal[-] 70%\n[32CD32]Rare[-] 30%");
    for (const bool shown : {true, false}) {
        Use("~OddsInfo");
        EXPECT_EQ(Tells("OddsNotice"), shown);
    }
}

TEST_F(Shop, EveryMoneyCardDeliversItsAmount) {
    Hold(0);
    Enter("Shop");
    Use("~Wares/Gold/Gold1");
    EXPECT_TRUE(Tells("NotEnoughGem"));
    // The lack of gems has to be noticed before a request goes out.
    EXPECT_EQ(Local().courier.TimesSent("BuyGO"), 0);
    PressBack();

    // Gems come first because they pay for the gold: from a balance of 0, the gold cards would be
    // refused in the opposite order.
    for (const auto& [list, balance] : {std::pair("~Wares/Gems", &Gems), std::pair("~Wares/Gold", &Gold)}) {
        for (const Ref<Object> card : InLobby(list)->Children()) {
            const int before = balance();
            ScrollAndTap(card);
            if (balance == &Gems) Pay();
            // The expected amount is read off the card itself, so a changed offer needs no change
            // here. The label must hold plain digits, as to_string writes no separators.
            EXPECT_EQ(std::to_string(balance() - before), card->Find("Quantity")->Get<Label>()->Text());
        }
    }
    ExpectInStep();
}

TEST_F(Shop, PackagesComeOneAfterAnotherAndBoughtSectionsCloseUp) {
    Edit([](Account& account) { account.progress.BestChapter = 2; });
    Enter("Shop");
    const auto waresY = [] { return InLobby("~Wares")->LocalPosition().y; };
    EXPECT_EQ(waresY(), -673);
    for (const char* title : {"Chapter 1 Pack", "Chapter 2 Pack"}) {
        EXPECT_TRUE(driver.Shows(title));
        Use("~Package/Buy");
        Pay();
        PressBack();
    }
    // From -673 to -264 the wares move up by 409, the room that the packages took. The ad removers
    // give up another 185.5 below.
    EXPECT_EQ(waresY(), -264);
    EXPECT_EQ(TextOf("~LegendBox/Buy/Label"), "3");
    Use("~AdRemovers/Forever");
    Pay();
    EXPECT_EQ(waresY(), -78.5f);
    ExpectInStep();
}

TEST_F(Shop, TheThirtyDayRemoverCountsDownAndEnds) {
    Enter("Shop");
    Use("~AdRemovers/Month");
    Pay();
    SkipTime(24h);
    TurnTo("Equip");
    TurnTo("Shop");
    // One day and a few seconds of waiting are gone from the 30 days, which leaves 28d 23:59. The
    // 29 days skipped next bring the total past 30, so the remover has run out.
    EXPECT_TRUE(driver.Shows("28d 23:59"));
    SkipTime(29 * 24h);
    TurnTo("Equip");
    TurnTo("Shop");
    EXPECT_EQ(User().ADRemoverType, 0);
    EXPECT_FALSE(InLobby("~Month/Bought")->IsActive());
}

TEST_F(Shop, EnergyComesForGemsAndForVideosWhileTheyLast) {
    // 199 gems pay for energy once but not twice; the second attempt at the end has to lead to the
    // shop.
    Hold(199);
    Enter("Stage");
    // Sign-in is already over, so the count is set in the account and in the running game's user
    // alike.
    Edit([](Account& account) { account.energyVideos = User().EnergyAD = 1; });
    Press("TopBar/Energy");
    EXPECT_TRUE(driver.Shows("1 left today"));
    Press("ForGems/Buy");
    PressBack();
    Press("ForVideo/Watch");
    WatchVideo();
    PressBack();
    EXPECT_EQ(User().Get_Money(eCurrencyType::EN), 45);
    ExpectInStep();

    Press("ForVideo/Watch");
    EXPECT_TRUE(Tells("NoRemainAds"));
    PressBack();
    SkipTime(25h);
    EXPECT_TRUE(driver.Shows("00:00:00"));

    Press("ForGems/Buy");
    Press("Body/OK");
    EXPECT_EQ(Lobby::Instance()->CurrentTab(), "shop");
    // Two back keys in quick succession, the first without the usual wait. Together they must not
    // bring up the question whether to quit.
    driver.Back();
    PressBack();
    EXPECT_FALSE(Tells("QuitGame"));
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(Shop, EachDayPackIsHadOnceADay) {
    Enter("Stage");
    Press("DayPack");
    const auto marks = [this] { return std::ranges::count(driver.Texts(), Localize("TakenToday")); };
    for (const char* price : {"$1.99", "$4.99"}) {
        Press(price);
        Pay();
        PressBack();
    }
    Press("DayPackCard/Buy");
    WatchVideo();
    PressBack();
    EXPECT_EQ(marks(), 3);
    // The three packs add up to 112 scrolls of this kind.
    EXPECT_EQ(User().dic_ScrollInfo.at("Scroll_2"), 30 + 80 + 2);
    ExpectInStep();

    Press("$1.99");
    EXPECT_TRUE(Tells("NoMoreBuyToday"));
    PressBack();
    SkipTime(24h);
    EXPECT_TRUE(driver.Shows("00:00:00"));
    Press("Body/Close");
    Press("DayPack");
    EXPECT_EQ(marks(), 0);
}

TEST_F(Shop, TheNewYearExchangeIsPaidBackWhenRefused) {
    Hold(300);
    Edit([](Account& account) { account.newYearExchanges = 1; });
    Enter("Stage");
    NewYearEvent::Instance()->Set();
    driver.Wait(kSettle);
    Refuse("NYEvent");
    Press("Body/Buy");
    PressBack();
    EXPECT_TRUE(driver.Shows("남은 구매 횟수 : 1"));
    ExpectInStep();

    Press("Body/Buy");
    // After the refusal the player must have all 300 gems again: the exchange that succeeds costs
    // 250 and leaves 50, so a lost first payment couldn't go unnoticed.
    PressBack();
    EXPECT_EQ(Gems(), 50);
    ExpectInStep();
    Press("Body/Buy");
    EXPECT_TRUE(driver.Shows("더 이상 구매하실 수 없습니다."));
    PressBack();
    Press("Body/Close");
    EXPECT_EQ(OpenScreens(), 0);
}

}  // namespace
}  // namespace ql
