/*
 * Shows granted goods in the rewards popup, filled between Initiate and Add_End, and passes new
 * currency totals to the top bar.
 */
#include "server/Rewards.h"

#include "data/UserInfoManager.h"
#include "lobby/rewards/RewardItems.h"
#include "lobby/top/TopUI.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"

namespace ql {

void Rewards::Show() const {
    RewardItems& popup = *RewardItems::Instance();
    popup.Initiate();
    if (epicItem) popup.Add_Item(*epicItem, eGrade::a04_Epic);
    for (const auto& [kind, amount] : goods) {
        if (kind != eGoods::a13_ScrollAll) {
            popup.Add_Item(kind, amount);
            continue;
        }
        // The amount holds for each kind and isn't shared out: an amount of 2 gives a card of 2
        // for every kind of scroll.
        for (int scroll = 0; scroll < kScrollKinds; ++scroll) {
            popup.Add_Item(ScrollGoods(scroll), amount);
        }
    }
    popup.Add_End();
}

void Rewards::CreditAndShow() const {
    for (const auto& [kind, amount] : goods) UserInfoManager::Instance()->Add_Goods(kind, amount);
    Show();
}

void FlyInMoney(const Reply& currencies, Vec3 from, eCurrencyType bought, int amount) {
    const Ref<TopUI> topBar = TopUI::Instance();
    // Without a top bar there is nothing to animate, but the new totals must still be taken.
    if (!topBar) return ServerInfo::Instance()->Refresh_Currency(currencies.Whole());
    topBar->Play_MoneyEffect(currencies.Whole(), from, bought == eCurrencyType::GO, amount);
}

}  // namespace ql
