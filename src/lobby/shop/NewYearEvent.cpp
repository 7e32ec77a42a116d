/*
 * Runs a popup that exchanges gems for an offer with a limited count, held in ServerInfo. A
 * purchase checks the count, then the gems, sends the request and books the exchange on the device
 * straight away through Spend.
 */
#include "lobby/shop/NewYearEvent.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "framework/KXUtil.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(NewYearEvent);

Ref<NewYearEvent> NewYearEvent::Instance() {
    return SceneClone(_ins, "UI/Prefab/NewYearEvent");
}

void NewYearEvent::Describe(Members& members) {
    QL_FIELDS(label_remain);
    QL_HANDLERS(OnClick_Buy, OnClick_Back);
}

void NewYearEvent::Set() {
    Show(Bind(this, &NewYearEvent::OnClick_Back));
    ShowRemaining();
}

void NewYearEvent::ShowRemaining() {
    label_remain->SetText(fmt::format("남은 구매 횟수 : {}", ServerInfo::Instance()->NewYearEvent2019));
}

void NewYearEvent::OnClick_Buy() {
    if (ServerInfo::Instance()->NewYearEvent2019 <= 0) return ShowPopup("더 이상 구매하실 수 없습니다.");
    const Action close = Bind(this, &NewYearEvent::OnClick_Back);
    if (!UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GE, Offers::kNewYearGems, true, close)) return;
    // Binds the reverse of the Spend(1) below: with -1 the gems are added back and the remaining
    // count rises by one again.
    ServerInfo::Instance()->Send_NewYearEvent(Bind(this, &NewYearEvent::Spend, -1));
    Spend(1);
}

void NewYearEvent::Spend(int exchanges) {
    // Gems and count change together, and ShowRemaining follows so that the label matches both.
    UserInfoManager::Instance()->Add_Money(eCurrencyType::GE, -exchanges * Offers::kNewYearGems);
    ServerInfo::Instance()->NewYearEvent2019 -= exchanges;
    ShowRemaining();
}

}  // namespace ql
