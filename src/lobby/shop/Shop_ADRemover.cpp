/*
 * Drives both ad remover cards with one class; the presence of go_bought tells them apart. Set
 * picks the product, shows its price and, on the thirty-day card, the time left. That card also
 * ends an expired remover.
 */
#include "lobby/shop/Shop_ADRemover.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/tables/Table_Shop.h"
#include "framework/ObjectCopy.h"
#include "lobby/shop/Countdown.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(Shop_ADRemover);

void Shop_ADRemover::Describe(Members& members) {
    QL_FIELDS(label_price, label_time, go_bought);
    QL_HANDLERS(OnClick_Buy);
}

void Shop_ADRemover::Set(Action act) {
    m_ADRemoverAllReset = std::move(act);
    Get_Product();
    label_price->SetText(PriceText());
    if (go_bought) ShowTimeLeft();
}

void Shop_ADRemover::Get_Product() {
    const int id = go_bought ? Offers::kMonthAdRemoverId : Offers::kPermanentAdRemoverId;
    Offer(ObjectCopy::DeepClone(Table_Shop::Instance()->Get_ShopData(id)));
}

void Shop_ADRemover::ShowTimeLeft() {
    UserInfoManager& user = *UserInfoManager::Instance();
    go_bought->SetActive(user.ADRemoverType != kNone);
    // The end is worked out from the purchase time, so that time must be kept for as long as the
    // remover runs.
    const Countdown left(user.ADRemoverBuyTime + std::chrono::days(Offers::kAdRemoverDays));
    label_time->SetText(fmt::format("{} {:02}:{:02}", Localize("Day", left.days), left.hours, left.minutes));
    if (user.ADRemoverType != kThirtyDays || left.running) return;
    // The kind must be cleared before the refresh, which may call Set on this card again: the
    // second pass then returns above instead of looping.
    user.ADRemoverType = kNone;
    user.ADRemoverBuyTime = ServerInfo::ServerTime();
    m_ADRemoverAllReset();
}

void Shop_ADRemover::OnClick_Buy() {
    if (UserInfoManager::Instance()->ADRemoverType != kPermanent) Buy();
}

void Shop_ADRemover::Deliver() {
    ServerInfo::Instance()->Update_ARItem(m_ADRemoverAllReset);
}

}  // namespace ql
