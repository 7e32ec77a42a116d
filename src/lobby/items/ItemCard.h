#pragma once

#include <array>
#include <string>

#include "data/records/Scrolls.h"
#include "data/tables/Table_Equip.h"
#include "platform/scene/Component.h"

namespace ql {

class Button;
class Label;
class Sprite;

/// The small card of an item, an empty slot or a stack of scrolls. A tap runs its owner's action, or opens a popup.
class ItemCard : public Component {
public:
    using SelectAction = Callback<Ref<ItemCard>>;

    void Describe(Members& members) override;

    /// No item makes it an empty slot.
    void Set(ItemRef _ed, SelectAction _actSelect, bool bScrollDrag);
    void Set(const std::string& _scroll, int _quantity);
    void Set_UpgradeArrowUI();
    /// The sprite that says what belongs in an empty slot.
    void SetEmptyIcon(std::string sprite);
    /// Names its object so that a grid's alphabetical order is by grade (0), or else by kind.
    void Set_Sort(int _kind);
    void Active_TapToEquip(bool _active) { go_TapToEquip->SetActive(_active); }
    void Active_Selected(bool _active) { go_Selected->SetActive(_active); }
    const ItemRef& Get_EquipData() const { return m_EquipData; }

    void OnClick_Item();
    void OnClick_Scroll();
    void OnClick_TabToEquip();

    Ref<Button> Btn_Item;
    Ref<Button> Btn_Scroll;

private:
    void Clear();
    void ShowItem(const EquipData& item);

    Ref<Sprite> plate_;
    Ref<Sprite> emptyIcon_;
    Ref<Sprite> sprite_itemBack;
    Ref<Sprite> sprite_grade;
    Ref<Label> label_level;
    Ref<Label> label_quantity;
    Ref<Object> go_TapToEquip;
    Ref<Object> go_Equipping;
    Ref<Object> go_Selected;
    Ref<Object> go_null;
    Ref<Object> go_scroll;
    Ref<Object> go_canUpgrade;
    std::array<Ref<Object>, kScrollKinds> arr_scorll;

    ItemRef m_EquipData;
    SelectAction Act_Select;
    std::string m_ScrollType;
};

}  // namespace ql
