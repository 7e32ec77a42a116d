/*
 * Drives the lobby by simulated touches for the tests derived from it, and gives the screen time
 * to settle after a tap or a back key. Enter comes first: it signs in, backs out of whatever
 * screens are open and turns to a tab. Item taps go from a sequence number to a card, looked up in
 * the equipment page or in the combine screen, and on to the shared scroll-and-tap step.
 */
#include "PagesTest.h"

#include "framework/screens/BackKeyManager.h"
#include "framework/screens/DontTouch.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/ItemCombineManager.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/ItemCard.h"

namespace ql {

void PagesTest::Enter(const std::string& page) {
    driver.SignIn();
    while (OpenScreens() > 0) PressBack();
    TurnTo(page);
}

void PagesTest::TurnTo(const std::string& page) {
    Press("Sprite_" + page);
    driver.Wait(kSettle);
}

void PagesTest::ScrollAndTap(Ref<Object> target) {
    driver.TapAt(driver.ScrollTo(*target));
    driver.Wait(kSettle);
}

void PagesTest::TapItem(int64_t seq) {
    ScrollAndTap(CardOf(seq, Lobby_EquipMent::Instance()->Owner())->Owner());
}

void PagesTest::TapCandidate(int64_t seq) {
    ScrollAndTap(CardOf(seq, ItemCombineManager::Instance()->Owner())->Owner());
}

void PagesTest::PressBack() {
    driver.Back();
    driver.Wait(kSettle);
}

void PagesTest::WatchVideo() {
    driver.WaitUntil([this] { return !Tells("VideoCloseWarning"); });
    driver.Wait(kSettle);
}

void PagesTest::WaitForInput() {
    EXPECT_TRUE(driver.WaitUntil([] { return !DontTouch::Instance()->Owner().IsActive(); }));
    driver.Wait(kSettle);
}

Ref<Object> PagesTest::InLobby(const std::string& path) {
    return Lobby::Instance()->Owner().Find(path);
}

// Cards without item data are passed over. The result is null when no card matches, and the tap
// methods dereference it, so the item has to be on show there.
Ref<ItemCard> PagesTest::CardOf(int64_t seq, const Object& within) {
    for (const Ref<ItemCard> card : within.GetAllInChildren<ItemCard>()) {
        if (card->Get_EquipData() && card->Get_EquipData()->Seq == seq) return card;
    }
    return nullptr;
}

int64_t PagesTest::WornIn(eRootEquipType slot) {
    const ItemRef item = Table_Equip::Instance()->Get_EquipItemData(slot);
    return item ? item->Seq : 0;
}

int PagesTest::OpenScreens() {
    return BackKeyManager::Instance()->Depth();
}

}  // namespace ql
