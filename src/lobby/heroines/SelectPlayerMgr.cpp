/*
 * Runs a screen that shows the heroines twice, as a strip of small cards and as large models of
 * which one is active at a time. Opening it builds both sets once and asks the strip to centre on
 * the chosen heroine; the strip's onCenter callback leads to SelectPlayer, which redraws models,
 * cards, texts and offer. Heroines are numbered from 1 and lists indexed from 0, so the code
 * relies on heroine n standing at position n - 1 of the table's list. Choices and purchases change
 * the local user data only when the answer to their request arrives.
 */
#include "lobby/heroines/SelectPlayerMgr.h"

#include <algorithm>

#include "data/UserInfoManager.h"
#include "data/tables/Table_Player.h"
#include "data/tables/Table_Shop.h"
#include "framework/KXUtil.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/ScreenAspect.h"
#include "lobby/LobbyMenuBase.h"
#include "lobby/TwinLabels.h"
#include "lobby/heroines/SelectPlayerInfo.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/DragArea.h"
#include "platform/ui/layout/CenterOnChild.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

constexpr float kModelScale = 450;
constexpr float kCardModelScale = 250;
constexpr float kFocusedCardScale = 1.3f;

bool IsOwned(const PlayerData& heroine) {
    return UserInfoManager::Instance()->dic_PCBuy[heroine.Player];
}

// Empty for a heroine sold for gold or gems, and for one whose InApp has no shop entry; Buy does
// nothing in those cases.
std::optional<StoreProduct> ProductOf(const PlayerData& heroine) {
    if (heroine.Buy != eCurrencyType::RM) return std::nullopt;
    const ShopData* package = Table_Shop::Instance()->Get_ShopData(heroine.InApp);
    return package ? ServerInfo::Instance()->Get_Product_byID(*package) : std::nullopt;
}

}  // namespace

QL_COMPONENT(SelectPlayerMgr);

void SelectPlayerMgr::Describe(Members& members) {
    QL_FIELDS(m_trGrid, m_trPlayer, m_goPlayerinfo, strip_, giftIcon_);
    QL_FIELDS(m_labelName, m_labelName2, m_labelSkill, m_lableSkill2, m_labelInfo, m_labelInfo2);
    QL_FIELDS(m_goBuy, m_goBuyGold, m_goBuyGam, m_goSelect, m_goSelectBtn);
    QL_FIELDS(m_labelBuy, m_labelBuy2, m_labelBuyGold, m_labelBuyGold2, m_labelBuyGam, m_labelBuyGam2);
    QL_FIELDS(m_goEquip, Menu, m_goSelectPlayer, go_modelDrag);
    QL_HANDLERS(CloseSelect, BtnSelectPlayer, Buy, BuyGold, BuyGem);
}

void SelectPlayerMgr::OnCreated() {
    go_modelDrag->Get<DragArea>()->onDrag = Bind(this, &SelectPlayerMgr::onDrag);
    strip_->onCenter = Bind(this, &SelectPlayerMgr::OnCenter);
}

void SelectPlayerMgr::OpenSelectPlayerMgr() {
    BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &SelectPlayerMgr::CloseSelect));
    list_PlayerData = Table_Player::Instance()->Get_list_PlayerData();
    // Only an aspect factor above 1 raises the panel: 1.25 gives 0.25 * 1140 + 687 = 972, while 1
    // or less leaves it at 687.
    m_goSelectPlayer->SetLocalPosition({-195, std::max(AspectFactor() - 1, 0.0f) * 1140 + 687, 0});
    // Later openings reuse the cards although the table's list is fetched again, so its length and
    // order must not change between openings.
    if (m_listPlayer.empty()) BuildCards();
    Owner().SetActive(true);
    // The stored choice counts from 1, so heroine 3 is card 2; a stored 0 would make at() throw.
    strip_->CenterOn(m_listSelectPlayer.at(UserInfoManager::Instance()->m_iSelectPlayer - 1)->Owner());
}

void SelectPlayerMgr::CloseSelect() {
    // An answer to a request can come after the player has closed the screen, and OnSelected then
    // calls this again; without the check the equipment page and the tabs would be switched on a
    // second time.
    if (!Owner().IsActiveSelf()) return;
    BackKeyManager::Instance()->Del_BackKeyAction(Bind(this, &SelectPlayerMgr::CloseSelect));
    Owner().SetActive(false);
    m_goEquip->SetActive(true);
    if (const Ref<LobbyMenuBase> page = m_goEquip->Get<LobbyMenuBase>()) page->Set();
    Menu->SetActive(true);
}

// Fills both lists in one pass, so that one index means the same heroine in m_listPlayer,
// m_listSelectPlayer and list_PlayerData.
void SelectPlayerMgr::BuildCards() {
    const auto add = [this](auto& list, Ref<Object> parent) {
        return list.emplace_back(KXUtil::Get_Clone<SelectPlayerInfo>(*m_goPlayerinfo, parent));
    };
    for (const PlayerData& heroine : list_PlayerData) {
        add(m_listPlayer, m_trPlayer)->SetInfo(heroine, kModelScale, false);
        add(m_listSelectPlayer, m_trGrid)->SetInfo(heroine, kCardModelScale, true);
    }
}

void SelectPlayerMgr::SelectPlayer(int iPlayer) {
    const PlayerData& heroine = list_PlayerData.at(iPlayer);
    m_iSelect = iPlayer;
    for (int i = 0; i < std::ssize(m_listPlayer); ++i) {
        m_listPlayer[i]->Owner().SetActive(i == iPlayer);
        // Undoes the turning done by onDrag, so a heroine faces her starting direction whenever
        // she comes into focus.
        m_listPlayer[i]->go_model->SetLocalEuler({0, 180, 0});
        m_listSelectPlayer[i]->Owner().SetLocalScale(Vec3(i == iPlayer ? kFocusedCardScale : 1));
        // Ownership is read again for every card, which is how a purchase removes the lock when
        // OnBought redraws.
        m_listSelectPlayer[i]->SetOwned(IsOwned(list_PlayerData[i]));
    }
    SetTwinText(m_labelName, m_labelName2, Localize(heroine.Name));
    SetTwinText(m_labelSkill, m_lableSkill2, Localize(heroine.SkillInfo));
    SetTwinText(m_labelInfo, m_labelInfo2, Localize(heroine.Desc));
    giftIcon_->SetName("gift_" + EnumName(heroine.Skill));
    ShowOffer(heroine);
}

// An owned heroine gets either the chosen mark or the select button, one not owned the buy button
// of her currency.
void SelectPlayerMgr::ShowOffer(const PlayerData& heroine) {
    const bool owned = IsOwned(heroine);
    const bool active = heroine.Player == UserInfoManager::Instance()->m_iSelectPlayer;
    m_goSelect->SetActive(active);
    m_goSelectBtn->SetActive(owned && !active);
    m_goBuy->SetActive(!owned && heroine.Buy == eCurrencyType::RM);
    m_goBuyGold->SetActive(!owned && heroine.Buy == eCurrencyType::GO);
    m_goBuyGam->SetActive(!owned && heroine.Buy == eCurrencyType::GE);

    // Kept for Buy, which must charge for the heroine in focus; it therefore has to be replaced at
    // each change of focus.
    m_Product = ProductOf(heroine);
    SetTwinText(m_labelBuy, m_labelBuy2, m_Product ? m_Product->priceText : "");
    SetTwinText(m_labelBuyGold, m_labelBuyGold2, std::to_string(heroine.Price));
    SetTwinText(m_labelBuyGam, m_labelBuyGam2, std::to_string(heroine.Price));
}

void SelectPlayerMgr::OnCenter(Ref<Object> goCenter) {
    // The centred object may lie inside a card, so the card is looked for among its parents; an
    // object without one changes nothing.
    if (const Ref<SelectPlayerInfo> card = goCenter->GetInParents<SelectPlayerInfo>()) {
        SelectPlayer(card->m_PlayerData.Player - 1);
    }
}

void SelectPlayerMgr::onDrag(Ref<Object>, Vec2 delta) {
    Object& model = *m_listPlayer.at(m_iSelect)->go_model;
    // Dragging 30 to the right takes a model from 180 to 150 degrees; the other two angles are
    // held at 0.
    model.SetLocalEuler({0, model.LocalEuler().y - delta.x, 0});
}

// What follows a request carries its heroine along, since another may be in focus by the time of the answer.

void SelectPlayerMgr::BtnSelectPlayer() {
    ServerInfo::Instance()->SelectPC(m_iSelect + 1, Bind(this, &SelectPlayerMgr::OnSelected, m_iSelect));
}

void SelectPlayerMgr::OnSelected(int index) {
    UserInfoManager::Instance()->m_iSelectPlayer = index + 1;
    CloseSelect();
}

void SelectPlayerMgr::Buy() {
    if (!m_Product) return;
    ServerInfo::Instance()->Buy_InAppProduct(*m_Product, Bind(this, &SelectPlayerMgr::OnPaid, m_iSelect));
}

void SelectPlayerMgr::OnPaid(int index, bool) {
    BuyHeroine(index);
}

void SelectPlayerMgr::BuyHeroine(int index) {
    const PlayerData& heroine = list_PlayerData.at(index);
    // The balance check is for gold and gem prices only; a price in real money skips it through
    // the short circuit.
    const bool affordable = heroine.Buy == eCurrencyType::RM ||
                            UserInfoManager::Instance()->Check_EnoughMoney(heroine.Buy, heroine.Price, true,
                                                                           Bind(this, &SelectPlayerMgr::CloseSelect));
    if (affordable) ServerInfo::Instance()->BuyPC(index + 1, Bind(this, &SelectPlayerMgr::OnBought, index));
}

void SelectPlayerMgr::OnBought(int index) {
    const PlayerData& heroine = list_PlayerData.at(index);
    UserInfoManager& user = *UserInfoManager::Instance();
    // The local balance is charged here, after the server's answer, and never for real money.
    if (heroine.Buy != eCurrencyType::RM) user.Add_Money(heroine.Buy, -heroine.Price);
    user.dic_PCBuy[heroine.Player] = true;
    Audio::Play({"LevelUp"});
    // Redraws the heroine in focus, not the one bought, so a late answer doesn't pull the player
    // away from another heroine.
    SelectPlayer(m_iSelect);
}

}  // namespace ql
