/*
 * Works the equipment page as a player would: wearing, upgrading, taking apart and combining
 * items. A test puts items and materials into the account, enters the page, taps cards and
 * buttons, and then reads the worn slots, the order of the bag and the number of open screens.
 * Items are known by their sequence number from the moment they are given. ExpectInStep closes
 * many of the tests, to show that client and account still agree after what was done.
 */
#include "PagesTest.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/EquipPopupManager.h"
#include "lobby/items/ItemCard.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eGrade;
using Slot = eRootEquipType;
using testing::ElementsAre;

/// Every account begins with a bow, which it wears.
constexpr int64_t kFirstBow = 1;

class Equipment : public PagesTest {
protected:
    // Adds the item to the account and hands back its number. The tests call it before they enter
    // the page, so that the client finds the item when it loads.
    static int64_t Give(eEquipType type, eGrade grade = a01_Normal, int level = 1) {
        int64_t seq = 0;
        Edit([&](Account& account) { seq = account.AddItem(type, grade, level).seq; });
        return seq;
    }

    /// As the eye reads them.
    static std::vector<int64_t> BagOrder() {
        std::vector<Ref<Object>> cards = InLobby("~Bag/Items")->Children();
        // Sorts from top to bottom and then from left to right; y grows upwards, hence the minus.
        // Cards at (130, 0), (0, -130) and (0, 0) get the keys (0, 130), (130, 0) and (0, 0), and
        // so come out as third, first, second. The cards of a row must share exactly the same y.
        std::ranges::sort(
            cards, {}, [](Ref<Object> card) { return std::pair(-card->LocalPosition().y, card->LocalPosition().x); });
        std::vector<int64_t> order;
        for (const Ref<Object> card : cards) order.push_back(card->Get<ItemCard>()->Get_EquipData()->Seq);
        return order;
    }

    // The button is in the popup either way, so this asks whether it can be used. The popup must
    // have been opened before.
    static bool CanUpgrade() {
        return EquipPopupManager::Instance()->Owner().Find("Body/Upgrade")->Get<Button>()->IsUsable();
    }

    // A ring fits two slots, so Equip doesn't put it on yet but waits for a tap on one of them.
    // The slot's object has the name of its enumerator.
    void WearRing(int64_t seq, Slot slot) {
        TapItem(seq);
        Press("Body/Equip");
        driver.Wait(kSettle);
        Use("~" + EnumName(slot));
    }

    void Pick(std::initializer_list<int64_t> items) {
        for (const int64_t seq : items) TapCandidate(seq);
    }
};

TEST_F(Equipment, SortsTheBagByGradeOrKindAndRemembersWhich) {
    const int64_t ring = Give(e01_Ring, a06_Legend, 60);
    const int64_t armor = Give(b02_Armor, a02_Rare, 12);
    const int64_t spear = Give(a02_Weapon, a02_Rare, 3);
    const int64_t betterSpear = Give(a02_Weapon, a03_Unique, 5);
    Enter("Equip");
    // The count includes the worn bow, which is why it says 5 while the bag below lists four.
    EXPECT_TRUE(driver.Shows("(5/250)"));
    // The two Rare items come last, the armor of level 12 before the spear of level 3.
    EXPECT_THAT(BagOrder(), ElementsAre(ring, betterSpear, armor, spear));

    Press("ByKind");
    // The choice of order has to outlast the client that made it.
    driver.Restart();
    Enter("Equip");
    // Weapons come before armor and armor before rings; among the two spears the better grade
    // leads.
    EXPECT_THAT(BagOrder(), ElementsAre(betterSpear, spear, armor, ring));
    Press("ByGrade");
    EXPECT_THAT(BagOrder(), ElementsAre(ring, betterSpear, armor, spear));
}

TEST_F(Equipment, ASixthItemOpensARowAndPushesTheScrollsDown) {
    // Five cards fill one row. The worn bow isn't among them until it is taken off below and
    // becomes the sixth.
    for (int i = 0; i < 5; ++i) Give(b01_Armor);
    Enter("Equip");
    const float oneRow = InLobby("~Bag/Scrolls")->LocalPosition().y;
    TapItem(kFirstBow);
    Press("Body/Unequip");
    // Down is negative, and a row is 130 high.
    EXPECT_EQ(InLobby("~Bag/Scrolls")->LocalPosition().y, oneRow - 130);
    EXPECT_EQ(InLobby("~Bag/Well")->Get<Widget>()->Size(), Vec2(686, 510));
}

TEST_F(Equipment, AFullBagScrollsToItsLastItemAndTheScrolls) {
    // The worn bow is one of the 250. Taking the last number modulo 21 runs through the item types
    // in turn, so the bag holds a mixture.
    Edit([](Account& account) {
        while (account.items.size() < 250) account.AddItem(static_cast<eEquipType>(account.lastSeq % 21), a02_Rare);
        account.scrolls[4] = 77;
    });
    Enter("Equip");
    // The last item lies at the bottom of the bag, so it must be scrolled to before it can be
    // tapped.
    TapItem(BagOrder().back());
    EXPECT_TRUE(driver.CanTap("Body/Equip"));
    PressBack();
    ScrollAndTap(InLobby("~Bag/Scrolls")->Child(4));
    EXPECT_TRUE(Tells("Scroll4Desc"));
    EXPECT_TRUE(driver.Shows("Owned: 77"));
    PressBack();
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(Equipment, ADragFromACardScrollsTheBagOrTurnsThePageAndOpensNothing) {
    // Forty cards make eight rows, enough for the page to scroll.
    for (int i = 0; i < 40; ++i) Give(b01_Armor);
    Enter("Equip");
    const Ref<Object> content = InLobby("~02_Equip/Scroll/Content");
    const float top = content->LocalPosition().y;
    // The finger goes 300 up and only 30 to the side, so this counts as scrolling.
    driver.Drag({270, 720}, {240, 420}, 0.3);
    driver.Wait(2);
    EXPECT_GT(content->LocalPosition().y, top + 300);
    EXPECT_EQ(Lobby::Instance()->CurrentTab(), "equip");

    // Now it goes 380 to the right and 30 along the height, which has to turn to the page on the
    // left.
    driver.Drag({80, 600}, {460, 630}, 0.3);
    driver.Wait(1);
    EXPECT_EQ(Lobby::Instance()->CurrentTab(), "shop");
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(Equipment, EquippingChangesTheSlotTheTotalAndTheHeroinesWeapon) {
    const int64_t spear = Give(a02_Weapon, a02_Rare);
    Enter("Equip");
    TapItem(spear);
    Press("Body/Equip");
    EXPECT_EQ(WornIn(Slot::a01_Weapon), spear);
    // The spear has left the bag and the bow it replaced has come back to it.
    EXPECT_THAT(BagOrder(), ElementsAre(kFirstBow));
    EXPECT_TRUE(driver.Shows(std::to_string(User().Get_UserTotalAttack())));
    Object& page = Lobby_EquipMent::Instance()->Owner();
    EXPECT_TRUE(page.Find("~Spear")->IsActive());
    EXPECT_FALSE(page.Find("~Bow")->IsActive());
}

TEST_F(Equipment, ASecondTapDuringADelayedActionDoesNothing) {
    const int64_t armor = Give(b01_Armor);
    Enter("Equip");
    TapItem(armor);
    // No time passes between these taps beyond what they take themselves, so the last two fall
    // into the delay of the first.
    for (const char* button : {"Body/Equip", "Body/Decompose", "Body/Close"}) driver.Tap(button);
    driver.Wait(1);
    EXPECT_EQ(WornIn(Slot::a02_Armor), armor);
    EXPECT_FALSE(Tells("DecomposeKeep"));
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(Equipment, ARingGoesIntoTheSlotThatIsTapped) {
    const int64_t first = Give(e01_Ring);
    const int64_t second = Give(e02_Ring);
    Enter("Equip");
    WearRing(first, Slot::a06_Ring_Right);
    EXPECT_EQ(WornIn(Slot::a06_Ring_Right), first);

    TapItem(second);
    // The ring is now waiting for a slot, and the rest of the page can't be tapped until it is
    // placed or given up.
    Press("Body/Equip");
    driver.Wait(kSettle);
    EXPECT_FALSE(driver.CanTap("ByKind"));
    Press("Placing/Cancel");
    EXPECT_FALSE(driver.CanTap("TapToEquip"));
    EXPECT_THAT(BagOrder(), ElementsAre(second));

    WearRing(second, Slot::a06_Ring_Right);
    EXPECT_EQ(WornIn(Slot::a06_Ring_Right), second);
    // Zero stands for an empty slot. The new ring must replace the one in the slot that was
    // tapped, although the other slot is free.
    EXPECT_EQ(WornIn(Slot::a05_Ring_Left), 0);
    EXPECT_THAT(BagOrder(), ElementsAre(first));
}

TEST_F(Equipment, ThePopupOffersWhatTheItemAllows) {
    const int64_t capped = Give(b01_Armor, a02_Rare, 25);
    const int64_t precious = Give(b02_Armor, a05_PerfectEpic);
    Edit([](Account& account) {
        account.gold = 100'000;
        // Index 0 counts weapon scrolls and index 1 armor scrolls. With plenty of gold, the bow's
        // upgrade fails for want of a scroll alone.
        account.scrolls = {0, 500, 0, 0, 0};
    });
    Enter("Equip");
    struct Case {
        int64_t item;
        bool equips, decomposes, upgrades;
        std::string material;
    };
    // The worn bow can only be taken off. The Rare armor has reached its highest level, 25, and so
    // can't be upgraded. The armor of the higher grade can't be taken apart.
    for (const Case& c : {Case{kFirstBow, false, false, false, "Weapon Scroll 0/1"},
                          Case{capped, true, true, false, Localize("MaxLevel")},
                          Case{precious, true, false, true, "Armor Scroll 500/1"}}) {
        SCOPED_TRACE(c.material);
        TapItem(c.item);
        EXPECT_EQ(driver.CanTap("Body/Equip"), c.equips);
        EXPECT_EQ(driver.CanTap("Body/Unequip"), !c.equips);
        EXPECT_EQ(driver.CanTap("Body/Decompose"), c.decomposes);
        EXPECT_EQ(CanUpgrade(), c.upgrades);
        EXPECT_TRUE(driver.Shows(c.material));
        Press("Body/Close");
    }
}

TEST_F(Equipment, QuickUpgradesAllCountAndLeaveThePopupAtRest) {
    Edit([](Account& account) {
        // Exactly enough for three upgrades, so a tap that got lost would leave gold over and one
        // that counted twice would show in the level.
        account.gold = 1200;
        account.scrolls[0] = 20;
    });
    Enter("Equip");
    TapItem(kFirstBow);
    // The second falls into the first one's shake.
    for (const double pause : {0.42, 0.1, 1.5}) {
        driver.Tap("Body/Upgrade");
        driver.Wait(pause);
    }
    EXPECT_TRUE(driver.Shows("Level: 4/20"));
    EXPECT_EQ(Gold(), 0);
    EXPECT_FALSE(CanUpgrade());
    // The shake moves the body; one that began from a displaced position could leave it off its
    // place.
    EXPECT_THAT(EquipPopupManager::Instance()->Owner().Find("Body")->LocalPosition(), IsNear({0, 0, 0}));
    ExpectInStep();
}

TEST_F(Equipment, ClosingDuringAnUpgradeLeavesNothingOnTheBackKey) {
    Edit([](Account& account) { account.scrolls[0] = 1; });
    Enter("Equip");
    TapItem(kFirstBow);
    driver.Tap("Body/Upgrade");
    // Back is pressed while the upgrade is still being shown, so the popup closes under a running
    // animation.
    driver.Wait(0.7);
    PressBack();
    EXPECT_EQ(OpenScreens(), 0);
    ExpectInStep();
}

TEST_F(Equipment, DecomposingPaysOnlyWhenTheServerAgrees) {
    const int64_t ring = Give(e03_Ring, a03_Unique);
    Enter("Equip");
    const int gold = Gold();
    // Opens the question whether to take the item apart, and waits until its buttons can be used.
    const auto ask = [&] {
        Press("Body/Decompose");
        driver.Wait(kSettle);
    };
    TapItem(ring);
    ask();
    Press("Body/Keep");
    // Keep closes the question alone; the item's popup stays.
    EXPECT_EQ(OpenScreens(), 1);

    Refuse("Del_Item");
    ask();
    Press("Body/Confirm");
    EXPECT_TRUE(Tells("NoExistItem"));
    PressBack();
    // After the refusal one press of the back key clears everything, so the ring has to be tapped
    // anew for the next attempt.
    EXPECT_EQ(OpenScreens(), 0);
    EXPECT_EQ(Gold(), gold);

    TapItem(ring);
    ask();
    driver.Tap("Body/Confirm");
    driver.Wait(kSettle);
    EXPECT_EQ(Gold(), gold + 4500);
    EXPECT_EQ(User().dic_ScrollInfo.at("Scroll_4"), 18);
    EXPECT_THAT(BagOrder(), testing::IsEmpty());
    EXPECT_EQ(OpenScreens(), 1);
    ExpectInStep();
}

TEST_F(Equipment, PicksMustBeOfOneTypeAndATapTooManyDropsThem) {
    const std::array armor{Give(b01_Armor), Give(b01_Armor), Give(b01_Armor), Give(b01_Armor)};
    const std::array helmets{Give(c01_Helmet), Give(c01_Helmet), Give(c01_Helmet)};
    Enter("Equip");
    Press("Bag/Combine");
    // The first pick settles the type, so the helmet isn't taken and there are only two pieces of
    // armor.
    Pick({armor[0], helmets[0], armor[1]});
    EXPECT_FALSE(driver.CanTap("Body/Fuse"));
    Pick({armor[2]});
    EXPECT_TRUE(driver.CanTap("Body/Fuse"));
    // A fourth piece is one too many and drops all three.
    Pick({armor[3]});
    EXPECT_FALSE(driver.CanTap("Body/Fuse"));
    // The second tap on the same armor takes it back. With no pick left the type is free again,
    // and the three helmets make a full set.
    Pick({armor[0], armor[0], helmets[0], helmets[1], helmets[2]});
    EXPECT_TRUE(driver.CanTap("Body/Fuse"));
}

TEST_F(Equipment, ACombinedRingTakesTheWornOnesSlotAndShowsItsDamage) {
    const std::array rings{Give(e01_Ring), Give(e01_Ring), Give(e01_Ring)};
    Enter("Equip");
    // One of the three rings is worn while it is combined, so its slot has to pass to the result.
    WearRing(rings[1], Slot::a06_Ring_Right);
    Press("Bag/Combine");
    Pick({rings[0], rings[1], rings[2]});
    Press("Body/Fuse");
    PressBack();
    WaitForInput();
    EXPECT_TRUE(driver.Shows("23 -> 28"));
    EXPECT_TRUE(driver.Shows("20 -> 25"));
    EXPECT_TRUE(Tells("Attack"));
    // The result is the item added last, so it has the account's highest number.
    EXPECT_EQ(WornIn(Slot::a06_Ring_Right), Held().lastSeq);
    ExpectInStep();

    Press("Body/OK");
    // The three rings have become one, and nothing is left to make another set.
    EXPECT_TRUE(Tells("NothingToCombine"));
    Press("Body/Close");
    EXPECT_EQ(OpenScreens(), 0);
}

TEST_F(Equipment, ARefusedCombinationEndsItsLightningAndKeepsThePicks) {
    const std::array items{Give(d01_Amulet), Give(d01_Amulet), Give(d01_Amulet, a02_Rare)};
    // Together with those above there are three amulets of each grade, so either grade could make
    // up a set; the picks mix the two.
    for (const eGrade grade : {a01_Normal, a02_Rare, a02_Rare}) Give(d01_Amulet, grade);
    Enter("Equip");
    Press("Bag/Combine");
    Pick({items[0], items[1], items[2]});
    Press("Body/Fuse");
    EXPECT_TRUE(Tells("NoSameGrade"));
    // The effect is started before the answer is known, so a refusal has to remove it.
    EXPECT_FALSE(Scenes::Find("UIEffect_LightningTornado(Clone)"));
    Press("Body/OK");
    EXPECT_TRUE(driver.CanTap("Body/Fuse"));
    ExpectInStep();
}

}  // namespace
}  // namespace ql
