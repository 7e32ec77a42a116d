/*
 * Turns the run's loot into cards in a grid, for the screens that derive from this one.
 * MakeItemCard clones the prefab for each entry and lays the grid out once all cards are in. It
 * doesn't clear the grid, so a screen that lists more than once has to empty it first.
 */
#include "stage/screens/MakeItemCardUIBase.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_Equip.h"
#include "framework/KXUtil.h"
#include "lobby/items/ItemCard.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

constexpr size_t kCardsInRow = 5;
constexpr float kRowHeight = 130;

}  // namespace

void MakeItemCardUIBase::Describe(Members& members) {
    QL_FIELDS(m_itemgrid, go_itemprefab, sprite_back, wait, noLoot_);
}

void MakeItemCardUIBase::MakeItemCard() {
    const ChapterServerData& loot = UserInfoManager::Instance()->Get_GetItemInfo();
    // Five items fit the first row; from the sixth on, one row of 130 is added. Scroll cards
    // aren't counted.
    if (sprite_back && loot.list_Item.size() > kCardsInRow) MakeRoomForSecondRow();

    Object& grid = m_itemgrid->Owner();
    for (const eEquipType type : loot.list_Item) {
        const EquipData* row = FindRow(Table_Equip::Instance()->Get_AllFileData(), &EquipData::EquipType, type);
        // The card gets a copy of the table's row, or null for a type that has none.
        const ItemRef item = row ? std::make_shared<EquipData>(*row) : nullptr;
        KXUtil::Get_Clone<ItemCard>(*go_itemprefab, grid)->Set(item, {}, false);
    }
    for (int kind = 0; kind < kScrollKinds; ++kind) {
        const int count = loot.arr_MaxScroll.at(kind);
        if (count > 0) KXUtil::Get_Clone<ItemCard>(*go_itemprefab, grid)->Set(ScrollKey(kind), count);
    }
    // What a card opens belongs to the lobby.
    for (const Ref<Button> button : grid.GetAllInChildren<Button>()) button->SetEnabled(false);
    m_itemgrid->LayOut();
    noLoot_->SetActive(grid.ChildCount() == 0);
}

void MakeItemCardUIBase::MakeRoomForSecondRow() {
    sprite_back->SetHeight(sprite_back->Height() + kRowHeight);
    wait->SetLocalPosition(wait->LocalPosition() + kUp * kRowHeight);
}

}  // namespace ql
