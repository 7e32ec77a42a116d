/*
 * Shows what an item of a given grade gives back when broken down, and on confirmation asks the
 * server to delete it. Only the answer removes the item from the table, credits gold and scrolls
 * and rebuilds the equipment page. Both showing and salvaging need a grade that has a salvage
 * offer, which EquipPopupManager checks before it offers its sell button.
 */
#include "lobby/items/DecompositionPopup.h"

#include "data/records/Offers.h"
#include "framework/KXUtil.h"
#include "framework/screens/Clones.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/EquipPopupManager.h"
#include "lobby/items/ItemLooks.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/Rewards.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr Vec3 kParkedAt{4000, 4000, 0};

void TakeSalvage(const EquipData& item) {
    const Offers::Salvage salvage = Offers::SalvageOf(item.Grade).value();
    const auto scroll = ScrollGoods(ScrollKindOf(item.Get_ItemType()));
    Table_Equip::Instance()->Del_Item(item.Seq);
    Rewards{.goods = {{eGoods::a01_Money_GO, salvage.gold}, {scroll, salvage.scrolls}}}.CreditAndShow();
    Lobby_EquipMent::Rebuild();
}

}  // namespace

QL_COMPONENT(DecompositionPopup);

Ref<DecompositionPopup> DecompositionPopup::Instance() {
    return SceneClone(_ins, "UI/Prefab/DecompositionPopup", nullptr, kParkedAt);
}

void DecompositionPopup::Describe(Members& members) {
    TweenedPopup::Describe(members);
    QL_FIELDS(m_AudioClip, plate_, go_ItemSprite, label_ReturnGold, label_ReturnScroll, gos_Scroll);
    QL_HANDLERS(OnClick_Decomposition);
}

void DecompositionPopup::Set(ItemRef _ed) {
    m_EquipData = std::move(_ed);
    Open();
    Audio::Play(m_AudioClip);
    plate_->SetName(PlateOf(m_EquipData->Grade));
    // Inactive children are included, so that an icon hidden now doesn't turn up later with the
    // previous item's picture.
    for (const Ref<Sprite> icon : go_ItemSprite->GetAllInChildren<Sprite>(Search::IncludeInactive)) {
        icon->SetName(m_EquipData->Get_ItemIcon());
    }
    const Offers::Salvage salvage = Offers::SalvageOf(m_EquipData->Grade).value();
    label_ReturnGold->SetText(std::to_string(salvage.gold));
    label_ReturnScroll->SetText(std::to_string(salvage.scrolls));
    KXUtil::InActivateObjects(gos_Scroll, ScrollKindOf(m_EquipData->Get_ItemType()));
}

void DecompositionPopup::OnClick_Decomposition() {
    if (!TakesOrders()) return;
    OnClick_Close();
    EquipPopupManager::Instance()->OnClick_Close();
    // The callback holds its own reference to the item, so opening the popup for another one
    // before the answer comes doesn't change what is salvaged.
    ServerInfo::Instance()->Del_Item(m_EquipData->Seq, [item = m_EquipData] { TakeSalvage(*item); });
}

}  // namespace ql
