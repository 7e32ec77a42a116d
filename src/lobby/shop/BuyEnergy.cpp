/*
 * Offers energy for gems or for watching a video, and shows how many videos remain. Both click
 * handlers obey only while TakesOrders holds, so taps during closing do nothing. A video leads
 * from Show_Ad to ClaimVideoEnergy, then through the server to CountVideo, which lowers the count
 * and redraws it.
 */
#include "lobby/shop/BuyEnergy.h"

#include "data/UserInfoManager.h"
#include "data/records/Offers.h"
#include "framework/screens/PopupManager.h"
#include "lobby/shop/Countdown.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "server/AdManager.h"
#include "server/ServerInfo.h"

namespace ql {

QL_COMPONENT(BuyEnergy);

void BuyEnergy::Describe(Members& members) {
    TweenedPopup::Describe(members);
    QL_FIELDS(label_advalue);
    QL_HANDLERS(OnClick_Buy, OnClick_AD);
}

void BuyEnergy::Set() {
    Open();
    Set_UI();
}

void BuyEnergy::Set_UI() {
    const int videos = UserInfoManager::Instance()->EnergyAD;
    // At zero the label is left to OnUpdate, which writes the countdown there.
    if (videos > 0) label_advalue->SetText(Localize("Remainingads", videos));
}

void BuyEnergy::OnUpdate() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    // Rewritten on each update so that the clock keeps running; while videos remain, the text from
    // Set_UI stands.
    if (user.EnergyAD <= 0) label_advalue->SetText(Countdown(user.m_EnergyADTime).ClockText());
}

void BuyEnergy::OnClick_Buy() {
    if (!TakesOrders()) return;
    if (!UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GE, Offers::kEnergyPackGems, true)) return;
    ServerInfo::Instance()->Add_EN("BuyEN", Offers::kEnergyPackEnergy, nullptr);
}

void BuyEnergy::OnClick_AD() {
    if (!TakesOrders()) return;
    if (UserInfoManager::Instance()->EnergyAD <= 0) return ShowPopup(Localize("NoRemainAds"));
    AdManager::Instance()->Show_Ad(Bind(this, &BuyEnergy::ClaimVideoEnergy));
}

void BuyEnergy::ClaimVideoEnergy() {
    ServerInfo::Instance()->Add_EN("ViewAD", Offers::kVideoEnergy, Bind(this, &BuyEnergy::CountVideo));
}

void BuyEnergy::CountVideo() {
    // Runs as the callback of the server call, so the video is counted there and not when the ad
    // ends.
    --UserInfoManager::Instance()->EnergyAD;
    Set_UI();
}

}  // namespace ql
