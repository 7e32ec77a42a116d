#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// What the shop sells.
class Table_Shop : public Table<Table_Shop> {
public:
    /// The rows that give `_type`.
    std::vector<ShopData> Get_ShopDataList(eCurrencyType _type) const;
    /// Null when there is no such row.
    const ShopData* Get_ShopData(const std::string& _inappid) {
        return FindRow(list_ShopData, &ShopData::GoogleID, _inappid);
    }
    const ShopData* Get_ShopData(int _id) { return FindRow(list_ShopData, &ShopData::ID, _id); }

    std::vector<ShopData> list_ShopData;

private:
    void Load() override { ReadTable(Text(), list_ShopData); }
};

}  // namespace ql
