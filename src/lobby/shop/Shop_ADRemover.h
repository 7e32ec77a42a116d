#pragma once

#include "lobby/shop/StoreCard.h"

namespace ql {

class Label;

/// One of the two ad removers. The one for thirty days shows what is left of them, and notices when they are over.
class Shop_ADRemover : public StoreCard {
public:
    /// The values of `UserInfoManager::ADRemoverType`.
    enum Kind : uint8_t { kNone, kThirtyDays, kPermanent };

    void Describe(Members& members) override;

    void Set(Action act);
    void Get_Product();
    void OnClick_Buy();

private:
    void Deliver() override;
    void ShowTimeLeft();

    Ref<Label> label_price;
    /// Only the card for thirty days has these two.
    Ref<Label> label_time;
    Ref<Object> go_bought;

    Action m_ADRemoverAllReset;
};

}  // namespace ql
