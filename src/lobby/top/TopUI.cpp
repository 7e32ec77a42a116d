/*
 * Shows the account's level and currencies, and counts a purchase up as its icons land. `Set` and
 * `Set_EnergyUI` read the figures from `UserInfoManager`. `Play_MoneyEffect` stores the new
 * balances there first but leaves the bought currency's label at the old figure, which the icons
 * then raise. At the end `EndMoneyEffect` destroys the effect and calls `Set`, which writes the
 * real balances.
 */
#include "lobby/top/TopUI.h"

#include <algorithm>

#include "data/UserInfoManager.h"
#include "data/records/MyValue.h"
#include "framework/screens/Clones.h"
#include "framework/screens/SoundManager.h"
#include "lobby/Lobby.h"
#include "lobby/shop/BuyEnergy.h"
#include "lobby/top/MoneyController.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

using enum eCurrencyType;

constexpr float kBarDepth = -450;

/// The amounts from which the next larger fly-in is used.
constexpr int kGemSteps[] = {500, 2500, 14000};
constexpr int kGoldSteps[] = {5000, 20000};
constexpr int kFirstGoldAsset = 4;

// The index is the number of steps the amount has reached: 2500 gems reach two and give 2, while
// 20000 gold gives 4 + 2 = 6, the last asset.
int AssetIndex(bool gold, int amount) {
    const auto reached = [amount](int step) { return amount >= step; };
    return gold ? kFirstGoldAsset + std::ranges::count_if(kGoldSteps, reached)
                : std::ranges::count_if(kGemSteps, reached);
}

int Balance(eCurrencyType currency) {
    return UserInfoManager::Instance()->Get_Money(currency);
}

}  // namespace

QL_COMPONENT(TopUI);

void TopUI::Describe(Members& members) {
    QL_FIELDS(arr_MoneyAsset, Gam, Gold, label_userlevel, label_energy, label_gold, label_gem, label_energyTime);
    QL_FIELDS(slider_userlevelexp, slider_energy);
    QL_HANDLERS(OnClick_Add_Energy, OnClick_Add_Gold, OnClick_Add_Gem);
}

void TopUI::OnEnabled() {
    // Keeps x and y, and puts the bar back at its depth whenever it is enabled.
    Owner().SetLocalPosition({Vec2(Owner().LocalPosition()), kBarDepth});
}

void TopUI::Set() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    label_userlevel->SetText(std::to_string(user.m_UserInfoServerData.Level));
    slider_userlevelexp->SetValue(user.ShareOfLevel());
    label_gold->SetText(std::to_string(Balance(GO)));
    label_gem->SetText(std::to_string(Balance(GE)));
    // An arriving icon scales its target up for a moment, so a refresh puts both back to their
    // normal size.
    Gold->SetLocalScale(Vec3(1));
    Gam->SetLocalScale(Vec3(1));
}

void TopUI::Set_EnergyUI() {
    const std::optional<EnergyRechargeInfo>& recharge = UserInfoManager::Instance()->m_EnergyRechargeTime;
    label_energy->SetText(std::to_string(std::clamp(Balance(EN), 0, MyValue::MaxEnergy)));
    // Without the cast, integer division would leave the slider at 0 for any balance below the
    // maximum. The recharge's own maximum goes before the general one.
    slider_energy->SetValue(static_cast<float>(Balance(EN)) / (recharge ? recharge->maximum : MyValue::MaxEnergy));
    label_energyTime->SetText("12 : 00");
}

void TopUI::Set_EnergyTime(std::chrono::milliseconds wait) {
    // Splits the wait into parts, so that 725 seconds read as 12:05.
    const std::chrono::hh_mm_ss time(wait);
    label_energyTime->SetText(fmt::format("{:02}:{:02}", time.minutes().count(), time.seconds().count()));
}

void TopUI::Play_MoneyEffect(const nlohmann::ordered_json& _afterCurreny, Vec3 _startposition, bool _gold, int iCount) {
    const eCurrencyType currency = _gold ? GO : GE;
    const SO_MoneyEffect& asset = arr_MoneyAsset.at(AssetIndex(_gold, iCount));
    // Has to be read before the refresh, which replaces the balance the label counts up from.
    const std::int64_t before = Balance(currency);
    ServerInfo::Instance()->Refresh_Currency(_afterCurreny);
    // The gem label takes its new balance at once, since no icon will count it up.
    if (_gold) label_gem->SetText(std::to_string(Balance(GE)));

    // The division drops the remainder: 1003 gold over 5 icons makes 200 each, and the closing
    // `Set` supplies the last 3. An asset without icons would otherwise divide by zero.
    const std::int64_t share = (Balance(currency) - before) / std::max(asset.m_iCrateCount, 1);
    const Action countUp = [total = before, share, label = _gold ? label_gold : label_gem, _gold]() mutable {
        SoundManager::Instance()->PlaySound(_gold ? "GetCoin" : "GetDiamond");
        label->SetText(std::to_string(total += share));
    };
    const Ref<Object> target = _gold ? Gold : Gam;
    const Ref<Object> effect = KXUtil::Get_Clone("UI/Prefab/MoneyEffect/MoneyEffect", Lobby::Instance()->Owner());
    // Depth doesn't show on the screen, so the icons fly in their target's plane.
    effect->SetPosition({Vec2(_startposition), target->Position().z});
    // The start is zero because it is in the effect's own space, and the effect already stands at
    // the purchase's position.
    effect->Get<MoneyController>()->StartEffect(asset, {}, target, Bind(this, &TopUI::EndMoneyEffect, effect), countUp);
}

void TopUI::EndMoneyEffect(Ref<Object> effect) {
    effect->Destroy();
    Set();
}

void TopUI::OnClick_Add_Energy() {
    SceneClone(m_BuyEnergy, "UI/Prefab/BuyEnergy")->Set();
}

void TopUI::OnClick_Add_Gold() {
    Lobby::Instance()->OnClick_Menu_byString("shop");
}

}  // namespace ql
