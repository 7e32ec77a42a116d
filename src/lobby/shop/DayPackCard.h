#pragma once

#include "lobby/shop/StoreCard.h"
#include "platform/core/Clock.h"

namespace ql {

class Grid;
class Label;
class RewardItemCard;

/// One day pack: what it holds, its price or its video, and how long today's offer lasts.
class DayPackCard : public StoreCard {
public:
    void Describe(Members& members) override;

    void Set(const ShopData& sd, Action act_ref);
    Ref<RewardItemCard> Get_Card(int index);
    void OnClick_This();

private:
    void OnUpdate() override;
    void Deliver() override;
    bool IsVideoPack() const { return m_ShopData.GoogleID.empty(); }
    void CheckVideoPack();
    void ClaimVideoPack();
    void GrantVideoPack();

    Ref<Grid> m_Grid;
    Ref<Object> go_cardPrefab;
    Ref<Object> go_btnAD;
    Ref<Object> go_Get;
    Ref<Label> title_;
    Ref<Label> label_price;
    Ref<Label> label_remnantTime;

    bool calTime = false;
    DateTime Tommorow;
    Action m_act_ref;
};

}  // namespace ql
