/*
 * Declares a store card whose tap goes straight to Buy, without the server check that CheckAndBuy
 * makes first.
 */
#pragma once

#include "lobby/shop/StoreCard.h"

namespace ql {

class Label;

/// Gems for real money.
class Shop_GemCard : public StoreCard {
public:
    void Describe(Members& members) override;

    void Set(const ShopData& sd);
    void OnClick_This() { Buy(); }

private:
    void Deliver() override;

    Ref<Label> label_quantity;
    Ref<Label> label_price;
};

}  // namespace ql
