/*
 * Looks for text that shrinks too far or contains characters its font lacks. The one test runs
 * once per language on a rich account, and goes from the shop and equipment pages over some popup
 * templates to the popups filled with each item in the bag.
 */
#include "PagesTest.h"
#include "lobby/equipment/CombineResult.h"
#include "lobby/items/EquipPopupManager.h"
#include "lobby/items/ScrollPopupManager.h"
#include "lobby/shop/BoxItem.h"
#include "lobby/shop/DayPackageManager.h"
#include "platform/core/Time.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

/// Labels shrink to fit; below this they are hard to read.
constexpr float kSmallestFont = 18;

class Words : public PagesTest, public testing::WithParamInterface<const char*> {
protected:
    Words() : PagesTest(DriverOptions{.language = GetParam(), .account = AccountKind::Rich}) {}

    /// Takes in the labels that are scrolled out of view too.
    static void ExpectReadable(const Object& screen) {
        for (const Ref<Label> label : screen.GetAllInChildren<Label>(Search::IncludeInactive)) {
            // Names the label and its text in a failure, since one call covers a whole screen.
            SCOPED_TRACE(label->Owner().Path() + ": " + label->Text());
            EXPECT_GE(label->FittedFontSize(), kSmallestFont);
            EXPECT_FALSE(label->LacksGlyph());
        }
    }
};

TEST_P(Words, FitOnEveryPageAndPopupForEveryItem) {
    // With 71 hours to go, the timers are on show and need days, hours and minutes, such as 2d 22h
    // 59m a few seconds later.
    Edit([](Account& account) { account.freeBoxAt.fill(Time::UtcNow() + std::chrono::hours(71)); });
    Enter("Shop");
    for (const char* page : {"~01_Shop", "~02_Equip"}) ExpectReadable(*InLobby(page));
    // These are checked as loaded, without being opened or filled with data.
    for (const char* popup : {"BuyEnergy", "DecompositionPopup", "ItemCombineManager", "NewYearEvent"}) {
        ExpectReadable(*Templates::Load(std::string("UI/Prefab/") + popup));
    }
    DayPackageManager::Instance()->Set();
    ExpectReadable(DayPackageManager::Instance()->Owner());

    // The grade is written to the item itself, so the popups opened from it below show that grade
    // too.
    for (const ItemRef& item : Table_Equip::Instance()->Get_AllInventoryItemList()) {
        // This grade has the longest name, and all the lines that an item can have.
        item->Grade = eGrade::a05_PerfectEpic;
        EquipPopupManager::Instance()->Open_EquipPopup(item, true, false);
        ExpectReadable(EquipPopupManager::Instance()->Owner());
        BoxItem::Instance()->Set(eBoxBuyType::a02_Gem300, *item);
        ExpectReadable(BoxItem::Instance()->Owner());
        CombineResult::Instance()->Set(*item, *item);
        ExpectReadable(CombineResult::Instance()->Owner());
        ScrollPopupManager::Instance()->Open_ScrollPopup(Table_Equip::Get_MaterialScroll(item->Get_ItemType()));
        ExpectReadable(ScrollPopupManager::Instance()->Owner());
    }
}

// A language added to the list is tested without a change here.
INSTANTIATE_TEST_SUITE_P(Languages, Words, testing::ValuesIn(Localization::kLanguages));

}  // namespace
}  // namespace ql
