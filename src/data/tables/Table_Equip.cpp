/*
 * Keeps the player's items and works out their stats, worn slots, combining candidates and upgrade
 * costs. A new item is a copy of its type's row in list_allFileData, given its number, grade and
 * level, then its slot and stat, and appended to list_MyData. Wearing is recorded both in the
 * item's IsEquip and in Settings under the slot's name, and the two must change together. Stats
 * are stored, not computed on reading, so a change of grade or level calls for Set_EquipDataDetail
 * again.
 */
#include "data/tables/Table_Equip.h"

#include <nlohmann/json.hpp>

#include "data/UserInfoManager.h"
#include "data/records/EquipRules.h"
#include "data/records/MyValue.h"
#include "data/records/Scrolls.h"
#include "framework/KXUtil.h"
#include "framework/ObjectCopy.h"
#include "framework/screens/PopupManager.h"
#include "lobby/equipment/CombineResult.h"
#include "lobby/shop/BoxItem.h"
#include "platform/core/Strings.h"
#include "platform/scene/Members.h"
#include "platform/storage/Settings.h"
#include "platform/ui/text/Localization.h"
#include "server/Reply.h"

namespace ql {
namespace {

using Slot = eRootEquipType;

// The list is taken by value, so erasing leaves the caller's alone. The items themselves are still
// shared.
template <class Test>
std::vector<ItemRef> ItemsWhere(std::vector<ItemRef> items, const Test& test) {
    std::erase_if(items, [&test](const ItemRef& item) { return !test(*item); });
    return items;
}

// Rings report the type Max whichever hand they are for, so both ring slots are matched against
// that.
bool Fits(const EquipData& item, Slot slot) {
    return item.Get_ItemType() == (slot >= Slot::a05_Ring_Left ? Slot::Max : slot);
}

}  // namespace

QL_COMPONENT(Table_Equip);

void Table_Equip::Set_EquipDataDetail(EquipData& _ed) {
    _ed.Level = std::max<uint8_t>(_ed.Level, 1);
    // Weapons and rings get Attack, the rest HP. The other of the two fields is left as it was.
    const bool attacks = _ed.Get_ItemType() == Slot::a01_Weapon || _ed.Get_ItemType() == Slot::Max;
    (attacks ? _ed.Attack : _ed.HP) = EquipRules::Stat(_ed.EquipType, _ed.Grade, _ed.Level);
}

int Table_Equip::Get_UpgradeValue(const EquipData& _ed) {
    return EquipRules::StatPerLevel(_ed.EquipType, _ed.Grade);
}

std::string Table_Equip::Get_MaterialScroll(Slot _etype) {
    return ScrollKey(ScrollKindOf(_etype));
}

std::vector<ItemRef> Table_Equip::Get_EquipList() const {
    return ItemsWhere(list_MyData, [](const EquipData& item) { return item.IsEquip != Slot::None; });
}

std::vector<ItemRef> Table_Equip::Get_InventoryList() const {
    return ItemsWhere(list_MyData, [](const EquipData& item) { return item.IsEquip == Slot::None; });
}

ItemRef Table_Equip::Get_EquipItemData(Slot _equip) const {
    const auto item = std::ranges::find(list_MyData, _equip, &EquipData::IsEquip);
    // Items in the bag all have None as their slot, so without this test asking for None would
    // return the first of them.
    return _equip == Slot::None || item == list_MyData.end() ? nullptr : *item;
}

ItemRef Table_Equip::FindBySeq(int64_t seq) const {
    const auto item = std::ranges::find(list_MyData, seq, &EquipData::Seq);
    return item == list_MyData.end() ? nullptr : *item;
}

std::vector<ItemRef> Table_Equip::Get_DuplicateList() const {
    // Grouping by type and grade puts the result in that order, with items of a group in order of
    // arrival.
    std::map<std::pair<eEquipType, eGrade>, std::vector<ItemRef>> alike;
    for (const ItemRef& item : list_MyData) {
        // Legend and higher grades are never candidates.
        if (item->Grade < eGrade::a06_Legend) alike[{item->EquipType, item->Grade}].push_back(item);
    }
    std::vector<ItemRef> candidates;
    for (const auto& [kind, items] : alike) {
        // A group is taken whole or not at all: if three were needed, four alike would all be
        // listed and two would not.
        if (std::ssize(items) >= EquipRules::kCombineCount)
            candidates.insert(candidates.end(), items.begin(), items.end());
    }
    return candidates;
}

void Table_Equip::Save_IsEquip(Slot _ret, int64_t _seq) {
    Settings::SetString(EnumName(_ret), std::to_string(_seq));
}

Slot Table_Equip::Get_RootEquipType_bySeq(int64_t _seq) {
    for (const Slot slot : kSlots) {
        // A slot never saved reads as "0", just like one that UnEquip has emptied, so 0 can't
        // serve as an item's number.
        if (Settings::GetString(EnumName(slot), "0") == std::to_string(_seq)) return slot;
    }
    return Slot::None;
}

void Table_Equip::UnEquip(const ItemRef& _ed) {
    // The exchange clears the item's slot and passes the old one on as the key to reset. Null and
    // unworn items are ignored, so emptying an empty slot is harmless.
    if (_ed && _ed->IsEquip != Slot::None) Save_IsEquip(std::exchange(_ed->IsEquip, Slot::None), 0);
}

void Table_Equip::UnEquipAndEquip(const EquipData& _equipdata, Slot _rootequiptype) {
    // The argument may be a copy, so the owned item is found by number. Leaving here when there is
    // none keeps the slot's present item on.
    const ItemRef item = FindBySeq(_equipdata.Seq);
    if (!item) return;
    // Must come before the new item takes the slot, or two items would claim it.
    UnEquip_byIsEquip(_rootequiptype);
    item->IsEquip = _rootequiptype;
    Save_IsEquip(_rootequiptype, item->Seq);
}

void Table_Equip::Add_Item(eBoxBuyType _type, const nlohmann::ordered_json& _json, Slot _equip) {
    const Reply fields(_json);
    const auto seq = fields.Read<int64_t>("Seq");
    // Saved before the item is made, because the other Add_Item reads the slot back from Settings.
    // The other way round, the item would land in the bag.
    if (_equip != Slot::None) Save_IsEquip(_equip, seq);
    const ItemRef item = Add_Item(seq, fields.Name<eEquipType>("EquipType"), fields.Name<eGrade>("Grade"),
                                  fields.Read<uint8_t>("Level"));
    if (_type != eBoxBuyType::None) return BoxItem::Instance()->Set(_type, *item);

    // The popup compares the new item with one a grade lower. That one is a clone with its stat
    // worked out again, so the owned item doesn't change.
    EquipData before = ObjectCopy::DeepClone(item.get());
    before.Grade = static_cast<eGrade>(static_cast<int>(item->Grade) - 1);
    Set_EquipDataDetail(before);
    CombineResult::Instance()->Set(before, *item);
}

ItemRef Table_Equip::Add_Item(int64_t _seq, eEquipType _equiptype, eGrade _grade, uint8_t _level) {
    const auto item = std::make_shared<EquipData>(
        ObjectCopy::DeepClone(FindRow(list_allFileData, &EquipData::EquipType, _equiptype)));
    item->Seq = _seq;
    item->Grade = _grade;
    item->Level = _level;
    // The slots are the device's, and may have been saved for another account's items.
    if (const Slot slot = Get_RootEquipType_bySeq(_seq); Fits(*item, slot)) item->IsEquip = slot;
    // Needs the grade and level set above, since the stat follows from them.
    Set_EquipDataDetail(*item);
    return list_MyData.emplace_back(item);
}

void Table_Equip::Del_Item(int64_t _seq1, int64_t _seq2, int64_t _seq3) {
    // A number that isn't owned removes nothing, because FindBySeq then gives null, which matches
    // no item.
    for (const int64_t seq : {_seq1, _seq2, _seq3}) Del_Item(seq);
}

bool Table_Equip::CanGetItem() const {
    if (std::ssize(list_MyData) < MyValue::MaxInventoryCount) return true;
    ShowPopup(Localize("NotEnoughInventory"));
    return false;
}

// Null gives zero costs and a check that is false.
KXUtil::UpgradeCheck KXUtil::Check_ItemUpgrade(const ItemRef& _ed) {
    if (!_ed) return {};
    UserInfoManager& user = *UserInfoManager::Instance();
    const EquipRules::UpgradeCost cost = EquipRules::CostOfUpgrade(_ed->Level);
    // Reported apart from the costs, so a caller can tell an item at its cap from one the player
    // can't afford. At the cap, possible is false however much the player has.
    const bool atCap = _ed->Level >= _ed->Get_Maxlevel();
    const bool affordable = user.dic_ScrollInfo[Table_Equip::Get_MaterialScroll(_ed->Get_ItemType())] >= cost.scrolls &&
                            user.Check_EnoughMoney(eCurrencyType::GO, cost.gold);
    return {cost.scrolls, cost.gold, atCap, affordable && !atCap};
}

}  // namespace ql
