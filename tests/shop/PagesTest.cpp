#include "PagesTest.h"

#include "framework/screens/BackKeyManager.h"
#include "framework/screens/DontTouch.h"
#include "lobby/Lobby.h"
#include "lobby/equipment/ItemCombineManager.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/ItemCard.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/widgets/Root.h"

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

Vec2 PagesTest::PixelOf(const Object& object) const {
    const Vec2 units = object.GetInParents<Root>()->Owner().PointToLocal(object.Position());
    return Vec2(driver.Options().size) / 2.0f + Vec2(units.x, -units.y) * Root::PixelsPerUnit();
}

void PagesTest::ScrollAndTap(Ref<Object> target) {
    const Ref<ScrollView> list = target->GetInParents<ScrollView>();
    const Vec2 middle = PixelOf(list->Owner());
    const float reach = list->Owner().Get<Widget>()->Height() * Root::PixelsPerUnit() * 0.45f;
    const auto overshoot = [&] { return PixelOf(*target).y - middle.y; };
    for (int drags = 0; std::abs(overshoot()) > reach; ++drags) {
        ASSERT_LT(drags, 40) << target->Path() << " can't be scrolled into view";
        const Vec2 half(0, glm::clamp(overshoot() / 2, -reach, reach));
        driver.Press(middle + half);
        driver.Frame();
        driver.MoveTo(middle - half);
        // A finger that rests before it lifts leaves the list where it is.
        driver.Wait(0.3);
        driver.Release();
        driver.Frame();
        driver.WaitUntil([list] { return !list->IsMoving(); });
    }
    driver.TapAt(PixelOf(*target));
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
