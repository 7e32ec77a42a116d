/*
 * Lays out the shop page and runs its two boxes, which are told apart by an index of 0 or 1 into
 * kBoxes. Set redraws everything but the countdowns, which a routine refreshes every second.
 * OpenBox pays with a key through the server, or with gems through BoxItem; a free box goes
 * through a video, ClaimFreeBox and OnFreeBox. Key counts and free times live in UserInfoManager,
 * so the methods that handle an answer change them there and then redraw the part concerned.
 */
#include "lobby/shop/Lobby_Shop.h"

#include <fmt/format.h>

#include "data/UserInfoManager.h"
#include "data/tables/Table_Equip.h"
#include "data/tables/Table_Shop.h"
#include "framework/KXUtil.h"

#include "lobby/items/ItemLooks.h"
#include "lobby/shop/BoxItem.h"
#include "lobby/shop/Countdown.h"
#include "lobby/shop/Shop_ADRemover.h"
#include "lobby/shop/Shop_GemCard.h"
#include "lobby/shop/Shop_GoldCard.h"
#include "lobby/shop/Shop_Package.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "server/AdManager.h"
#include "server/Reply.h"
#include "server/ServerInfo.h"

namespace ql {
namespace {

using enum eBoxBuyType;

/// What sets the two boxes apart.
struct Box {
    // Finds the count in dic_KeyInfo and also completes the name of the server call: "Key1" gives
    // "BuyItem_byKey1".
    const char* key;
    const char* keySprite;
    const char* videoFunction;
    eBoxBuyType forGems;
    eBoxBuyType forKey;
    eBoxBuyType forVideo;
    // Points to the member that holds the box's next free time, so the same code can read and
    // write it for either box.
    DateTime UserInfoManager::*freeAt;
    std::span<const Offers::GradeOdds> odds;
};

constexpr std::array<Box, 2> kBoxes{{
    {"Key1", "key1", "ViewADBox_Hero", a01_Gem60, a03_Key1, a05_AD1, &UserInfoManager::m_Box1TimeData,
     Offers::kHeroBoxOdds},
    {"Key2", "key2", "ViewADBox_Legend", a02_Gem300, a04_Key2, a06_AD2, &UserInfoManager::m_Box2TimeData,
     Offers::kLegendBoxOdds},
}};

constexpr float kFirstSectionY = -78.5f;
constexpr float kSecondSectionY = -489;
/// The last section's place, by whether the package shows and whether the ad removers do.
constexpr float kLastSectionY[2][2] = {{kFirstSectionY, -264}, {kSecondSectionY, -673}};

// Returns a reference because OpenBox and GiveKeyBack change the stored count in place.
int& KeysOf(int box) {
    return UserInfoManager::Instance()->dic_KeyInfo.at(kBoxes.at(box).key);
}

DateTime& FreeTimeOf(int box) {
    return *UserInfoManager::Instance().*kBoxes.at(box).freeAt;
}

}  // namespace

QL_COMPONENT(Lobby_Shop);

void Lobby_Shop::Describe(Members& members) {
    LobbyMenuBase::Describe(members);
    QL_FIELDS(gos_Child, gos_box1btn, gos_box2btn, sprites_boxicon, labels_boxquantity, labels_remnantTime,
              labels_itemprob, arr_Shop_GemCard, arr_Shop_GoldCard, m_Shop_Package, go_ItemProbabilityNoticeInfo);
    QL_HANDLERS(OnClick_HeroBox, OnClick_LegendBox, OnClick_FreeHeroBox, OnClick_FreeLegendBox,
                OnClick_ItemProbabilityNoticeInfo);
}

void Lobby_Shop::Set() {
    ShowOdds();
    ShowMoneyCards();
    ShowBoxPrices();
    ShowSections();
    go_ItemProbabilityNoticeInfo->SetActive(false);
}

void Lobby_Shop::ShowOdds() {
    for (const int box : {0, 1}) {
        std::vector<std::string> lines;
        for (const auto& [grade, percent] : kBoxes[box].odds) {
            lines.push_back(fmt::format("{}[-] {}%", ColoredGradeName(grade), percent));
        }
        labels_itemprob[box]->SetText(fmt::format("{}", fmt::join(lines, "\n")));
    }
}

void Lobby_Shop::ShowMoneyCards() {
    const std::vector<ShopData> gems = Table_Shop::Instance()->Get_ShopDataList(eCurrencyType::GE);
    for (std::size_t i = 0; i < std::min(gems.size(), arr_Shop_GemCard.size()); ++i) arr_Shop_GemCard[i]->Set(gems[i]);
    const std::vector<ShopData> gold = Table_Shop::Instance()->Get_ShopDataList(eCurrencyType::GO);
    // The page needs at least as many gold cards as the table has gold rows, since at throws for a
    // row without a card.
    for (std::size_t i = 0; i < gold.size(); ++i) arr_Shop_GoldCard.at(i)->Set(gold[i]);
}

void Lobby_Shop::ShowBoxPrices() {
    for (const int box : {0, 1}) {
        const int keys = KeysOf(box);
        // Follows the same order as OpenBox, keys before gems: 3 keys show the key icon and "3",
        // no keys the gem icon and the price after an "x".
        sprites_boxicon[box]->SetName(keys > 0 ? kBoxes[box].keySprite : "item_btn_icon_gem");
        labels_boxquantity[box]->SetText(keys > 0 ? std::to_string(keys) : fmt::format("x{}", PriceOf(box)));
    }
}

void Lobby_Shop::ShowSections() {
    const UserInfoManager& user = *UserInfoManager::Instance();
    // Pakage is also the index of the next package to sell, so with Pakage at 2 the section shows
    // from BestChapter 3 on.
    const bool offersPackage = user.Pakage < user.ChapterStageInfo.BestChapter;
    const bool offersRemovers = user.ADRemoverType != Shop_ADRemover::kPermanent;
    const auto [package, removers, rest] = gos_Child;
    package->SetActive(offersPackage);
    package->SetLocalPosition({0, kFirstSectionY, 0});
    removers->SetActive(offersRemovers);
    removers->SetLocalPosition({0, offersPackage ? kSecondSectionY : kFirstSectionY, 0});
    rest->SetActive(true);
    // The two flags act as indices 0 and 1. With the package shown and the removers hidden this
    // reads [1][0], which is -489, the place the removers would have taken.
    rest->SetLocalPosition({0, kLastSectionY[offersPackage][offersRemovers], 0});

    const Action refresh = Bind(this, &Lobby_Shop::Set);
    if (offersPackage) m_Shop_Package->Set(refresh);
    for (const Ref<Shop_ADRemover> card : removers->GetAllInChildren<Shop_ADRemover>()) card->Set(refresh);
}

// Shows the times before the first wait, so the labels are right as soon as the page is enabled.
Routine Lobby_Shop::RunTimers() {
    while (true) {
        ShowTimers();
        co_await Seconds(1);
    }
}

void Lobby_Shop::ShowTimers() {
    for (const int box : {0, 1}) {
        const Countdown left(FreeTimeOf(box));
        // Only the second box's text names days, so the first box's wait has to stay below one day
        // to read correctly.
        const std::string wait = box == 0 ? Localize("Get_AfterTime1", left.hours, left.minutes)
                                          : Localize("Get_AfterTime2", left.days, left.hours, left.minutes);
        labels_remnantTime[box]->SetText(left.running ? wait : Localize("Get_Now"));
        const auto [waiting, free] = box == 0 ? gos_box1btn : gos_box2btn;
        waiting->SetActive(left.running);
        free->SetActive(!left.running);
    }
}

void Lobby_Shop::OpenBox(int box) {
    // Asked before anything is spent, so a refusal costs neither a key nor gems.
    if (!Table_Equip::Instance()->CanGetItem()) return;
    if (KeysOf(box) > 0) {
        // The key goes before the request does, so a second tap can't spend it again while the
        // answer is on its way. GiveKeyBack is the exact reverse.
        --KeysOf(box);
        ServerInfo::Instance()->Add_Item(fmt::format("BuyItem_by{}", kBoxes.at(box).key), 0,
                                         Bind(this, &Lobby_Shop::OnKeyBox, box),
                                         Bind(this, &Lobby_Shop::GiveKeyBack, box));
    } else if (UserInfoManager::Instance()->Check_EnoughMoney(eCurrencyType::GE, PriceOf(box), true)) {
        BoxItem::BuyForGems(kBoxes.at(box).forGems, PriceOf(box));
    }
}

void Lobby_Shop::OnKeyBox(int box, const nlohmann::ordered_json& reply) {
    Table_Equip::Instance()->Add_Item(kBoxes.at(box).forKey, reply.at("Item"));
    ShowBoxPrices();
}

void Lobby_Shop::GiveKeyBack(int box) {
    ++KeysOf(box);
    ShowBoxPrices();
}

void Lobby_Shop::WatchForBox(int box) {
    // Checked before the video, so that nobody watches one for an item that can't be taken.
    if (Table_Equip::Instance()->CanGetItem())
        AdManager::Instance()->Show_Ad(Bind(this, &Lobby_Shop::ClaimFreeBox, box));
}

void Lobby_Shop::ClaimFreeBox(int box) {
    ServerInfo::Instance()->Add_Item(kBoxes.at(box).videoFunction, 0, Bind(this, &Lobby_Shop::OnFreeBox, box));
}

void Lobby_Shop::OnFreeBox(int box, const nlohmann::ordered_json& reply) {
    // The next free time comes from the server's reply and must be stored before ShowTimers, which
    // then updates the button at once instead of at the next tick.
    FreeTimeOf(box) = Reply(reply).Date("BoxTime");
    Table_Equip::Instance()->Add_Item(kBoxes.at(box).forVideo, reply.at("Item"));
    ShowTimers();
}

void Lobby_Shop::OnClick_ItemProbabilityNoticeInfo() {
    go_ItemProbabilityNoticeInfo->SetActive(!go_ItemProbabilityNoticeInfo->IsActiveSelf());
}

}  // namespace ql
