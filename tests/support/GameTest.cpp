/*
 * Presses buttons with time to settle, and compares the client's copy of the account with the back
 * end's.
 */
#include "support/GameTest.h"

#include "data/tables/Table_Equip.h"

namespace ql {

void GameTest::Press(const std::string& button) {
    driver.Tap(button);
    driver.Wait(kSettle);
}

void GameTest::ExpectInStep() {
    // One copy is read up front, so every comparison is against the same moment.
    const Account account = Held();
    EXPECT_EQ(User().Get_Money(eCurrencyType::GO), account.gold);
    EXPECT_EQ(User().Get_Money(eCurrencyType::GE), account.gems);
    EXPECT_EQ(User().Get_Money(eCurrencyType::EN), account.energy);
    // A missing key makes `at` throw, which fails the test instead of passing for 0.
    EXPECT_EQ(User().dic_KeyInfo.at("Key1"), account.keys[kHeroBox]);
    EXPECT_EQ(User().dic_KeyInfo.at("Key2"), account.keys[kLegendBox]);
    EXPECT_EQ(User().Reincarnation, account.reviveTickets);
    EXPECT_EQ(User().m_UserInfoServerData.Exp, account.exp);
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        EXPECT_EQ(User().dic_ScrollInfo.at(ScrollKey(kind)), account.scrolls[kind]) << ScrollKey(kind);
    }
    std::vector<OwnedItem> items;
    for (const ItemRef& item : Table_Equip::Instance()->Get_AllInventoryItemList()) {
        items.push_back({item->Seq, item->EquipType, item->Grade, item->Level});
    }
    // The order doesn't matter, but the match is one to one, so an item that is missing, extra or
    // doubled fails.
    EXPECT_THAT(items, testing::UnorderedElementsAreArray(account.items));
}

}  // namespace ql
