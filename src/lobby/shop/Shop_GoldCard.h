/*
 * Declares a card that keeps its own copy of the shop row, which the tap later reads.
 */
#pragma once

#include "data/records/ShopData.h"
#include "platform/scene/Component.h"

namespace ql {

class Label;

/// Gold for gems.
class Shop_GoldCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(const ShopData& sd);
    void OnClick_This();

private:
    Ref<Label> label_Quantity;
    Ref<Label> label_Price;

    ShopData m_ShopData;
};

}  // namespace ql
