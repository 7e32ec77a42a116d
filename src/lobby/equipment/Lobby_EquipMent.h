#pragma once

#include <array>
#include <vector>

#include "lobby/LobbyMenuBase.h"

namespace ql {

class ItemCard;
class Label;
class ScrollView;
class SelectPlayerMgr;
class Widget;

/// The equipment page: the heroine among her six slots, her totals, the bag and the scrolls. While a ring waits for
/// the player to choose its hand, it stands in for the bag.
class Lobby_EquipMent : public LobbyMenuBase {
public:
    static Ref<Lobby_EquipMent> Instance() { return instance_; }
    void Describe(Members& members) override;

    /// `Set`, unless the player has left the lobby, as may happen before a slow answer.
    static void Rebuild();

    void Set() override;
    void Set_Equip();
    void Set_Inventory();
    void Set_Material();
    /// 0 by grade, 1 by kind.
    void Sort(int _sort);
    void OnClick_Sort_Grade() { Sort(0); }
    void OnClick_Sort_Kind() { Sort(1); }
    void OnClick_Combine();
    void SelectPlayer();
    /// Picks a ring up from the bag, and offers it both ring slots.
    void EquipItemMove(int64_t _seq);
    /// Plays her idle or her attack, and gives its length.
    float ResetPcAnimation(bool bIdle);

    Ref<SelectPlayerMgr> m_cSelectPlayerMgr;
    Ref<ItemCard> SelectItem;

private:
    void OnCreated() override;
    void OnStart() override { Set(); }
    void ShowHeroine();
    void OpenSelection();
    Ref<ItemCard> SlotCard(int index);
    void FitBag(int cards);
    Routine Pose();

    static inline Ref<Lobby_EquipMent> instance_;

    std::array<Ref<Object>, 6> tfs_equipparent;
    Ref<Object> tf_modelparent;
    Ref<Object> tf_itemparent;
    Ref<Object> tf_materialparent;
    Ref<Object> tf_equipcardparent;
    Ref<Object> m_ItemCard;
    Ref<Label> heroineName_;
    Ref<Label> label_statAttack;
    Ref<Label> label_statHP;
    Ref<Label> label_invenCount;
    Ref<Object> go_InvenParent;
    Ref<Object> emptyBagHint_;
    Ref<Object> go_EquipCancel;
    std::vector<Ref<Object>> tfs_materialui;
    std::array<Ref<Widget>, 2> sprites_invenBack;
    Ref<Object> go_CombineAlarm;
    Ref<ScrollView> m_VerticalScrollView;
    Ref<Object> m_goSelectPlayerBtn;
    Ref<Object> Menu;
    std::array<Ref<Object>, 2> gos_sortselect;

    std::vector<float> materials_y;
    Ref<Object> go_model;
    int m_iBeforeSelectPlayer = 0;
    /// What a tall screen adds to the page's height.
    float fRatioY = 0;
    RoutineId pose_;
};

}  // namespace ql
