/*
 * Lists the shop rows that give one currency, as copies in table order; the list is empty when
 * none match.
 */
#include "data/tables/Table_Shop.h"

#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_Shop);

std::vector<ShopData> Table_Shop::Get_ShopDataList(eCurrencyType _type) const {
    std::vector<ShopData> rows = list_ShopData;
    std::erase_if(rows, [_type](const ShopData& row) { return row.MoneyType != _type; });
    return rows;
}

}  // namespace ql
