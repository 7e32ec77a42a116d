#pragma once

#include <optional>
#include <vector>

#include "data/records/PlayerData.h"
#include "platform/scene/Component.h"
#include "platform/services/Store.h"

namespace ql {

class CenterOnChild;
class Label;
class SelectPlayerInfo;
class Sprite;

/// Takes the place of the equipment page and the tabs while the player looks the heroines over, and picks or buys one.
class SelectPlayerMgr : public Component {
public:
    void Describe(Members& members) override;

    void OpenSelectPlayerMgr();
    /// Does nothing when the screen isn't showing.
    void CloseSelect();
    /// Brings the heroine with that index into focus.
    void SelectPlayer(int iPlayer);

    void BtnSelectPlayer();
    /// For real money.
    void Buy();
    void BuyGold() { BuyHeroine(m_iSelect); }
    void BuyGem() { BuyGold(); }

private:
    void OnCreated() override;

    void BuildCards();
    void ShowOffer(const PlayerData& heroine);
    void OnCenter(Ref<Object> goCenter);
    void onDrag(Ref<Object> go, Vec2 delta);
    void OnSelected(int index);
    void OnPaid(int index, bool paid);
    void BuyHeroine(int index);
    void OnBought(int index);

    /// The parents of the small cards and of the large models.
    Ref<Object> m_trGrid, m_trPlayer;
    Ref<Object> m_goPlayerinfo;
    /// A label's twin is optional, and shows the same text.
    Ref<Label> m_labelName, m_labelName2, m_labelSkill, m_lableSkill2, m_labelInfo, m_labelInfo2;
    Ref<Object> m_goBuy, m_goBuyGold, m_goBuyGam;
    Ref<Label> m_labelBuy, m_labelBuy2, m_labelBuyGold, m_labelBuyGold2, m_labelBuyGam, m_labelBuyGam2;
    Ref<Object> m_goSelect, m_goSelectBtn;
    Ref<Object> m_goEquip, Menu, m_goSelectPlayer, go_modelDrag;
    Ref<CenterOnChild> strip_;
    Ref<Sprite> giftIcon_;

    int m_iSelect = 0;
    std::vector<Ref<SelectPlayerInfo>> m_listSelectPlayer, m_listPlayer;
    std::vector<PlayerData> list_PlayerData;
    std::optional<StoreProduct> m_Product;
};

}  // namespace ql
