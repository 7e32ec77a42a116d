#pragma once

#include <array>

#include "data/records/EquipRules.h"
#include "data/records/Scrolls.h"
#include "data/tables/Table_Equip.h"
#include "lobby/items/TweenedPopup.h"
#include "platform/audio/Audio.h"

namespace ql {

class Button;
class Label;
class Sprite;

/// All about one owned item, with the buttons that put it on, take it off, upgrade it and decompose it.
class EquipPopupManager : public TweenedPopup {
public:
    static Ref<EquipPopupManager> Instance();
    void Describe(Members& members) override;

    /// Without `bItem` it only writes the texts again.
    void Open_EquipPopup(ItemRef _ed, bool bItem, bool _opensound);
    /// Shows the cost of the next level, and says whether the player can have it.
    bool Set_UpgradeInfo();

    void OnClick_Equip();
    void OnClick_UnEquip();
    void OnClick_Upgrade();
    void OnClick_Sell();

private:
    void ShowIcon();
    void ShowLevel();
    void ShowButtons();
    void Equip();
    void UnEquip();
    void OnUpgraded(const ItemRef& item, EquipRules::UpgradeCost cost, uint8_t _level);

    Routine Play_Upgrade();
    Routine Swell(Ref<Object> target);
    void Shake();
    Routine Update_Shake();
    void EndShake();
    void StopAnimations();

    static inline Ref<EquipPopupManager> _ins;

    SoundClip m_AudioClip;
    Ref<Object> tf_Child;
    Ref<Object> tf_itemparent;
    Ref<Sprite> plate_;
    Ref<Sprite> halo_;
    Ref<Object> sparks_;
    Ref<Sprite> sprite_icon;
    Ref<Sprite> sprite_iconback;
    Ref<Label> label_name;
    Ref<Label> label_grade;
    Ref<Label> label_desc1;
    Ref<Label> label_level;
    Ref<Label> label_desc2;
    Ref<Label> label_material;
    Ref<Label> label_upgradeprice;
    Ref<Button> btn_equip;
    Ref<Button> btn_unequip;
    Ref<Button> btn_upgrade;
    Ref<Button> btn_sell;
    std::array<Ref<Object>, kScrollKinds> arr_scorll;

    ItemRef m_EquipData;
    int UpgradePrice = 0;
    int UpgradeScrollQuantity = 0;

    Vec3 originPosition;
    Quat originRotation;
    float shake_decay = 0.002f;
    float shake_intensity = 0;
    float shake_time = 0.01f;
    float shake_pos_multi = 5;
    float shake_rotate_multi = 5;
};

}  // namespace ql
