#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>

#include "data/tables/TableBase.h"

namespace ql {

/// An owned item. Cards and popups share it, so one that is given away stays readable for as long as they show it.
using ItemRef = std::shared_ptr<EquipData>;

inline constexpr eRootEquipType kSlots[] = {eRootEquipType::a01_Weapon,    eRootEquipType::a02_Armor,
                                            eRootEquipType::a03_Helmet,    eRootEquipType::a04_Amulet,
                                            eRootEquipType::a05_Ring_Left, eRootEquipType::a06_Ring_Right};

/// The item types, the items that the player owns, and which of them are worn. The slots are kept on the device.
class Table_Equip : public Table<Table_Equip> {
public:
    std::vector<EquipData>& Get_AllFileData() { return list_allFileData; }
    /// Works the item's stat out from its type, grade and level.
    static void Set_EquipDataDetail(EquipData& _ed);
    static int Get_UpgradeValue(const EquipData& _ed);
    static std::string Get_MaterialScroll(eRootEquipType _etype);

    const std::vector<ItemRef>& Get_AllInventoryItemList() const { return list_MyData; }
    std::vector<ItemRef> Get_EquipList() const;
    /// The items in the bag.
    std::vector<ItemRef> Get_InventoryList() const;
    /// Null for an empty slot.
    ItemRef Get_EquipItemData(eRootEquipType _equip) const;
    /// Null when the player owns no such item.
    ItemRef FindBySeq(int64_t seq) const;
    /// The items of which there are enough to combine, by type and grade.
    std::vector<ItemRef> Get_DuplicateList() const;

    static void Save_IsEquip(eRootEquipType _ret, int64_t _seq);
    static eRootEquipType Get_RootEquipType_bySeq(int64_t _seq);
    void UnEquip(const ItemRef& _ed);
    void UnEquip_bySeq(int64_t _seq) { UnEquip(FindBySeq(_seq)); }
    void UnEquip_byIsEquip(eRootEquipType _isequip) { UnEquip(Get_EquipItemData(_isequip)); }
    /// Not for rings, which need their slot named.
    void UnEquipAndEquip(const EquipData& _equipdata) { UnEquipAndEquip(_equipdata, _equipdata.Get_ItemType()); }
    void UnEquipAndEquip(const EquipData& _equipdata, eRootEquipType _rootequiptype);

    /// Adds an item from a server's reply, into `_equip` unless that is `None`, and presents it.
    void Add_Item(eBoxBuyType _type, const nlohmann::ordered_json& _json, eRootEquipType _equip = eRootEquipType::None);
    ItemRef Add_Item(int64_t _seq, eEquipType _equiptype, eGrade _grade, uint8_t _level);
    void Del_Item(int64_t _seq) { std::erase(list_MyData, FindBySeq(_seq)); }
    void Del_Item(int64_t _seq1, int64_t _seq2, int64_t _seq3);
    /// Says so in the popup when the bag is full.
    bool CanGetItem() const;

    std::vector<EquipData> list_allFileData;
    /// In the order of arrival.
    std::vector<ItemRef> list_MyData;

private:
    void Load() override { ReadTable(Text(), list_allFileData); }
};

namespace KXUtil {

/// What an item's next level costs, and whether the player can have it.
struct UpgradeCheck {
    int UpgradeScrollQuantity = 0;
    int UpgradePrice = 0;
    bool maxLevelCheck = false;
    bool possible = false;

    explicit operator bool() const { return possible; }
};

UpgradeCheck Check_ItemUpgrade(const ItemRef& _ed);

}  // namespace KXUtil
}  // namespace ql
