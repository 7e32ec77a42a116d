#pragma once

#include <array>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "data/records/Offers.h"
#include "lobby/LobbyMenuBase.h"

namespace ql {

class Label;
class Shop_GemCard;
class Shop_GoldCard;
class Shop_Package;
class Sprite;

/// The shop page: the chapter package, the ad removers, two boxes, gems and gold.
class Lobby_Shop : public LobbyMenuBase {
public:
    void Describe(Members& members) override;

    void Set() override;
    void OnClick_HeroBox() { OpenBox(0); }
    void OnClick_LegendBox() { OpenBox(1); }
    void OnClick_FreeHeroBox() { WatchForBox(0); }
    void OnClick_FreeLegendBox() { WatchForBox(1); }
    void OnClick_ItemProbabilityNoticeInfo();

private:
    /// The hero box, then the legend box.
    template <class T>
    using ForEachBox = std::array<T, 2>;

    void OnStart() override { Set(); }
    void OnEnabled() override { StartRoutine(RunTimers()); }

    void ShowOdds();
    void ShowMoneyCards();
    void ShowBoxPrices();
    void ShowSections();
    void ShowTimers();
    Routine RunTimers();

    int PriceOf(int box) const { return box == 0 ? box1Price : box2Price; }
    void OpenBox(int box);
    void OnKeyBox(int box, const nlohmann::ordered_json& reply);
    void GiveKeyBack(int box);
    void WatchForBox(int box);
    void ClaimFreeBox(int box);
    void OnFreeBox(int box, const nlohmann::ordered_json& reply);

    /// The package, the ad removers, and all that is below them.
    std::array<Ref<Object>, 3> gos_Child;
    /// Each the waiting state, then the button of the free box.
    std::array<Ref<Object>, 2> gos_box1btn;
    std::array<Ref<Object>, 2> gos_box2btn;
    ForEachBox<Ref<Sprite>> sprites_boxicon;
    ForEachBox<Ref<Label>> labels_boxquantity;
    ForEachBox<Ref<Label>> labels_remnantTime;
    ForEachBox<Ref<Label>> labels_itemprob;
    std::vector<Ref<Shop_GemCard>> arr_Shop_GemCard;
    std::vector<Ref<Shop_GoldCard>> arr_Shop_GoldCard;
    Ref<Shop_Package> m_Shop_Package;
    Ref<Object> go_ItemProbabilityNoticeInfo;

    int box1Price = Offers::kHeroBoxGems;
    int box2Price = Offers::kLegendBoxGems;
};

}  // namespace ql
