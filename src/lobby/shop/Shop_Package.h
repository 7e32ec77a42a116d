#pragma once

#include "lobby/shop/StoreCard.h"

namespace ql {

class Grid;
class Label;

/// The next chapter package that the player hasn't bought.
class Shop_Package : public StoreCard {
public:
    void Describe(Members& members) override;

    void Set(Action ref);
    void OnClick_This() { CheckAndBuy(); }

private:
    void Deliver() override;

    Ref<Grid> m_Grid;
    Ref<Object> go_itemcard;
    Ref<Label> title_;
    Ref<Label> label_price;

    Action act_PackageRefresh;
};

}  // namespace ql
