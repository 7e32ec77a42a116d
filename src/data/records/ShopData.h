#pragma once

#include <string>

#include "data/records/Enums.h"

namespace ql {

/// One article of the shop.
struct ShopData {
    int ID = 0;
    std::string GoogleID;  ///< The store's product id.
    std::string AppleID;
    eCurrencyType BuyMoneyType{};  ///< What is paid.
    int BuyPrice = 0;
    eCurrencyType MoneyType{};  ///< What it gives, and so the list that shows it.
    int Quantity = 0;
};

}  // namespace ql
