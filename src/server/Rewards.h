#pragma once

#include <optional>
#include <vector>

#include "data/records/Offers.h"
#include "platform/core/Math.h"

namespace ql {

class Reply;

/// Goods that the server has granted.
struct Rewards {
    std::optional<eEquipType> epicItem;
    std::vector<Offers::Goods> goods;

    /// Opens the rewards popup, with a card for each kind of scroll.
    void Show() const;
    /// For a reply that brings no new totals: adds the goods to the player's own counts first.
    void CreditAndShow() const;
};

/// Takes the currencies of a reply that is nothing else, with the top bar's fly-in of the one that was bought.
void FlyInMoney(const Reply& currencies, Vec3 from, eCurrencyType bought, int amount);

}  // namespace ql
