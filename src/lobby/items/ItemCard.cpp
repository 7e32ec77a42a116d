/*
 * Draws one reusable card as an item, an empty slot or a stack of scrolls, depending on which Set
 * is called. Both begin with Clear, which hides the parts of the earlier use, and then switch on
 * just what they need. A tap on an item goes to the action given by the owner, or to
 * EquipPopupManager if there is none; a tap on scrolls goes to ScrollPopupManager.
 */
#include "lobby/items/ItemCard.h"

#include "data/records/MyValue.h"
#include "framework/KXUtil.h"
#include "lobby/equipment/Lobby_EquipMent.h"
#include "lobby/items/EquipPopupManager.h"
#include "lobby/items/ItemLooks.h"
#include "lobby/items/ScrollPopupManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

/// In the item button's own units, which the card shows at half size.
constexpr Vec2 kListTouchSize{240, 180};

}  // namespace

QL_COMPONENT(ItemCard);

void ItemCard::Describe(Members& members) {
    QL_FIELDS(plate_, emptyIcon_, sprite_itemBack, sprite_grade, label_level, label_quantity, go_TapToEquip,
              go_Equipping, go_Selected, go_null, go_scroll, go_canUpgrade, Btn_Item, Btn_Scroll, arr_scorll);
    QL_HANDLERS(OnClick_Item, OnClick_Scroll, OnClick_TabToEquip);
}

void ItemCard::Set(ItemRef _ed, SelectAction _actSelect, bool bScrollDrag) {
    Clear();
    m_EquipData = std::move(_ed);
    // Has to be stored before ShowItem runs, which reads it to decide on the equipped mark.
    Act_Select = std::move(_actSelect);
    if (bScrollDrag) Btn_Item->Face()->touchSize = kListTouchSize;
    if (m_EquipData) ShowItem(*m_EquipData);
    go_null->SetActive(!m_EquipData);
}

void ItemCard::Set(const std::string& _scroll, int _quantity) {
    Clear();
    m_ScrollType = _scroll;
    go_scroll->SetActive(true);
    Btn_Scroll->onClick = {Bind(this, &ItemCard::OnClick_Scroll)};
    label_quantity->SetText(fmt::format("x{}", _quantity));
    // A key that isn't known gets the picture of the last kind, as ScrollKindOfKey falls back to
    // it.
    KXUtil::InActivateObjects(arr_scorll, ScrollKindOfKey(_scroll));
}

void ItemCard::Clear() {
    m_EquipData = nullptr;
    Act_Select = nullptr;
    KXUtil::InActivateObjects(std::array<Ref<Object>, 9>{go_TapToEquip, go_Equipping, go_Selected, go_null, go_scroll,
                                                         go_canUpgrade, plate_->Owner(), sprite_itemBack->Owner(),
                                                         Btn_Item->Owner()});
    label_level->SetText("");
    label_quantity->SetText("");
}

void ItemCard::ShowItem(const EquipData& item) {
    plate_->Owner().SetActive(true);
    plate_->SetName(PlateOf(item.Grade));
    for (const Ref<Sprite> icon : {sprite_itemBack, Btn_Item->Face()}) {
        icon->Owner().SetActive(true);
        icon->SetName(item.Get_ItemIcon());
    }
    // Assigning replaces the earlier handler, so a card that is set many times still reacts once
    // to a tap.
    Btn_Item->onClick = {Bind(this, &ItemCard::OnClick_Item)};
    sprite_grade->color = KXUtil::Get_GradeColor(item.Grade);
    label_level->color = KXUtil::Get_GradeColor(item.Grade);
    label_level->SetText(fmt::format("Lv.{}", item.Level));
    // The mark appears only on cards with an action of their own; without one, a worn item looks
    // like any other.
    go_Equipping->SetActive(Act_Select && item.IsEquip != eRootEquipType::None);
}

void ItemCard::Set_UpgradeArrowUI() {
    go_canUpgrade->SetActive(KXUtil::Check_ItemUpgrade(m_EquipData).possible);
}

void ItemCard::SetEmptyIcon(std::string sprite) {
    emptyIcon_->SetName(std::move(sprite));
}

// Needs an item. Both numbers count down from the top, so the best sort first: a legendary item
// five levels below the maximum becomes "0_05", one a grade lower "1_05". Padding to two digits
// keeps 9 ahead of 10 in alphabetical order. Sorted by kind, an EquipType of 3 gives "03_0_05".
void ItemCard::Set_Sort(int _kind) {
    const int gradesAbove = static_cast<int>(eGrade::a06_Legend) - static_cast<int>(m_EquipData->Grade);
    const std::string byGrade = fmt::format("{}_{:02}", gradesAbove, MyValue::MaxItemLevel - m_EquipData->Level);
    Owner().name = _kind == 0 ? byGrade : fmt::format("{:02}_{}", static_cast<int>(m_EquipData->EquipType), byGrade);
}

void ItemCard::OnClick_Item() {
    if (Act_Select) return Act_Select(this);
    EquipPopupManager::Instance()->Open_EquipPopup(m_EquipData, true, true);
}

void ItemCard::OnClick_Scroll() {
    ScrollPopupManager::Instance()->Open_ScrollPopup(m_ScrollType);
}

void ItemCard::OnClick_TabToEquip() {
    Lobby_EquipMent& page = *Lobby_EquipMent::Instance();
    // The slot is read from the name of the parent object, which must therefore match a value of
    // eRootEquipType; renaming it in the scene breaks this.
    const auto slot = KXUtil::StringToEnum<eRootEquipType>(Owner().Parent()->name);
    // What is put on is the page's selected item, not the one on this card, which only marks the
    // slot.
    Table_Equip::Instance()->UnEquipAndEquip(*page.SelectItem->Get_EquipData(), slot);
    page.Set();
}

}  // namespace ql
