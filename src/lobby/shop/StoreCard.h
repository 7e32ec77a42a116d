#pragma once

#include <optional>
#include <string>

#include "data/records/ShopData.h"
#include "platform/scene/Component.h"
#include "platform/services/Store.h"

namespace ql {

/// Base of a card that sells a shop row for real money.
class StoreCard : public Component {
protected:
    /// Keeps the row, and looks its product up unless it has it already.
    void Offer(const ShopData& row);
    /// Empty for what the store doesn't sell.
    std::string PriceText() const { return m_Product ? m_Product->priceText : ""; }
    void Buy();
    /// Asks the server first whether the player may have the package.
    void CheckAndBuy();

    ShopData m_ShopData;

private:
    /// Collects the goods that have been paid for.
    virtual void Deliver() = 0;
    void OnPaid(bool) { Deliver(); }

    std::optional<StoreProduct> m_Product;
};

}  // namespace ql
