/*
 * Shows one day pack and lets the player have it for money, or for a video when its row has no
 * GoogleID. A tap on a paid pack goes through the base class and ends in Deliver. The video route
 * is a chain in which each step starts the next: the ad, CheckVideoPack, ClaimVideoPack,
 * GrantVideoPack. Both routes use the refresh action that was given to Set, so Set has to come
 * first.
 */
#include "lobby/shop/DayPackCard.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "data/records/Scrolls.h"
#include "framework/screens/Clones.h"
#include "lobby/chapters/Lobby_Stage.h"
#include "lobby/rewards/RewardItemCard.h"
#include "lobby/shop/Countdown.h"
#include "platform/core/DateText.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Label.h"
#include "server/AdManager.h"
#include "server/Rewards.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

using enum eGoods;

/// Its card counts the scrolls of all kinds together.
constexpr Offers::Goods kVideoPackPreview[] = {{a02_Money_GE, Offers::kVideoPackGems},
                                               {a13_ScrollAll, Offers::kVideoPackScrollsEach* kScrollKinds},
                                               {a01_Money_GO, Offers::kVideoPackGold}};

// The reference serves both to read the last time and to store a new one. The index must be 0 to
// 2, or at throws.
DateTime& LastTaken(const ShopData& pack) {
    UserInfoManager& user = *UserInfoManager::Instance();
    const std::array times{&user.m_DayPakage1Time, &user.m_DayPakage2Time, &user.m_DayPakage3Time};
    return *times.at(Offers::DayPackIndex(pack.ID));
}

}  // namespace

QL_COMPONENT(DayPackCard);

void DayPackCard::Describe(Members& members) {
    QL_FIELDS(m_Grid, go_cardPrefab, go_btnAD, go_Get, title_, label_price, label_remnantTime);
    QL_HANDLERS(OnClick_This);
}

void DayPackCard::Set(const ShopData& sd, Action act_ref) {
    Offer(sd);
    m_act_ref = std::move(act_ref);
    const DateTime today = StartOfDay(ServerInfo::ServerTime());
    // The offer ends when the server's day does: at 15:30 the card shows 08:30:00 left.
    Tommorow = today + std::chrono::days(1);
    calTime = true;

    title_->SetKey(fmt::format("DayPack{}", Offers::DayPackIndex(sd.ID) + 1));
    label_price->SetText(PriceText());
    go_btnAD->SetActive(IsVideoPack());
    int index = 0;
    for (const Offers::Goods& goods : IsVideoPack() ? kVideoPackPreview : Offers::PackageContents(sd.ID)) {
        Get_Card(index++)->Set(goods.kind, goods.amount);
    }
    // Compares days and not a span of 24 hours, so a pack taken at 23:59 is on offer again a
    // minute later.
    go_Get->SetActive(StartOfDay(LastTaken(sd)) == today);
}

Ref<RewardItemCard> DayPackCard::Get_Card(int index) {
    return CardAt<RewardItemCard>(m_Grid->Owner(), index, *go_cardPrefab);
}

void DayPackCard::OnUpdate() {
    if (calTime) label_remnantTime->SetText(Countdown(Tommorow).ClockText());
}

void DayPackCard::OnClick_This() {
    if (!IsVideoPack()) return CheckAndBuy();
    AdManager::Instance()->Show_Ad(Bind(this, &DayPackCard::CheckVideoPack));
}

void DayPackCard::Deliver() {
    ServerInfo::Instance()->Update_PKItem(m_act_ref);
}

void DayPackCard::CheckVideoPack() {
    ServerInfo::Instance()->BuyCheck_InAppItem(m_ShopData.ID, Bind(this, &DayPackCard::ClaimVideoPack));
}

void DayPackCard::ClaimVideoPack() {
    ServerInfo::Instance()->Update_PKItem_AD(Bind(this, &DayPackCard::GrantVideoPack));
}

void DayPackCard::GrantVideoPack() {
    // The scroll amount here is for each kind, while the preview shows it multiplied by
    // kScrollKinds.
    Rewards{.goods = {{a02_Money_GE, Offers::kVideoPackGems},
                      {a13_ScrollAll, Offers::kVideoPackScrollsEach},
                      {a01_Money_GO, Offers::kVideoPackGold}}}
        .CreditAndShow();
    // Must be stored before the refresh, because Set reads it to decide whether go_Get shows.
    LastTaken(m_ShopData) = ServerInfo::ServerTime();
    m_act_ref();
    Lobby_Stage::Instance()->Set_New();
}

}  // namespace ql
