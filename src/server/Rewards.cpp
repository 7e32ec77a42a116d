#include "server/Rewards.h"

#include "data/UserInfoManager.h"
#include "lobby/rewards/RewardItems.h"
#include "lobby/top/TopUI.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

void Credit(Offers::Goods goods) {
    UserInfoManager& user = *UserInfoManager::Instance();
    switch (goods.kind) {
        case eGoods::a01_Money_GO: user.Add_Money(eCurrencyType::GO, goods.amount); break;
        case eGoods::a02_Money_GE: user.Add_Money(eCurrencyType::GE, goods.amount); break;
        case eGoods::a03_Key1: user.dic_KeyInfo.at("Key1") += goods.amount; break;
        case eGoods::a04_Key2: user.dic_KeyInfo.at("Key2") += goods.amount; break;
        case eGoods::a07_Reincarnation: user.Reincarnation += goods.amount; break;
        case eGoods::a13_ScrollAll: user.Add_AllScroll(goods.amount); break;
        case eGoods::a08_Scroll1:
        case eGoods::a09_Scroll2:
        case eGoods::a10_Scroll3:
        case eGoods::a11_Scroll4:
        case eGoods::a12_Scroll5: user.dic_ScrollInfo.at(ScrollKey(ScrollKindOf(goods.kind))) += goods.amount; break;
        default: throw std::invalid_argument(EnumName(goods.kind) + " can't be credited");
    }
}

}  // namespace

void Rewards::Show() const {
    RewardItems& popup = *RewardItems::Instance();
    popup.Initiate();
    if (epicItem) popup.Add_Item(*epicItem, eGrade::a04_Epic);
    for (const auto& [kind, amount] : goods) {
        if (kind != eGoods::a13_ScrollAll) {
            popup.Add_Item(kind, amount);
            continue;
        }
        for (int scroll = 0; scroll < kScrollKinds; ++scroll) {
            popup.Add_Item(ScrollGoods(scroll), amount);
        }
    }
    popup.Add_End();
}

void Rewards::CreditAndShow() const {
    for (const Offers::Goods& each : goods) Credit(each);
    Show();
}

void FlyInMoney(const Reply& currencies, Vec3 from, eCurrencyType bought, int amount) {
    const Ref<TopUI> topBar = TopUI::Instance();
    if (!topBar) return ServerInfo::Instance()->Refresh_Currency(currencies.Whole());
    topBar->Play_MoneyEffect(currencies.Whole(), from, bought == eCurrencyType::GO, amount);
}

}  // namespace ql
