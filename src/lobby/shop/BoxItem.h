#pragma once

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "data/records/EquipData.h"
#include "lobby/LobbyPopup.h"
#include "platform/audio/Audio.h"

namespace ql {

class Label;
class Sprite;

/// The opening of a box: it lands, rattles, bursts and gives up its item. One bought for gems offers another.
class BoxItem : public LobbyPopup {
public:
    static Ref<BoxItem> Instance();
    void Describe(Members& members) override;

    /// Buys a box, and opens it once the server has agreed.
    static void BuyForGems(eBoxBuyType type, int price);

    void Set(eBoxBuyType type, const EquipData& ed);
    void OnClick_ReBuy();
    void OnClick_Close();

private:
    void OnCreated() override;
    void ReplayOpening();
    void ShowItem(const EquipData& item);
    void ShowBox();
    void ShowPrice();
    void PlayBurstSound() { Audio::Play(m_AC); }
    void ShowButtons();
    bool IsGemBox() const { return BoxType == eBoxBuyType::a01_Gem60 || BoxType == eBoxBuyType::a02_Gem300; }

    static inline Ref<BoxItem> _ins;

    Ref<Object> m_Anim;
    Ref<Label> label_itemname;
    Ref<Label> label_itemgrade;
    Ref<Label> label_itemdesc;
    Ref<Label> label_price_before;
    Ref<Label> label_price_after;
    Ref<Label> label_price;
    Ref<Sprite> plate_;
    /// The light behind the item, which takes its grade's colour.
    std::vector<Ref<Sprite>> halos_;
    Ref<Sprite> sprite_itemicon;
    Ref<Sprite> sprite_boxtop;
    Ref<Sprite> sprite_boxbot;
    Ref<Object> go_rebuyBtn;
    Ref<Object> go_close;
    std::vector<Ref<Object>> arr_tweens;
    Ref<Object> go_one;
    Ref<Object> go_two;
    SoundClip m_AC;
    SoundClip m_AC2;

    eBoxBuyType BoxType = eBoxBuyType::None;
    int Price = 0;
    Ref<Object> go_Back;
};

}  // namespace ql
