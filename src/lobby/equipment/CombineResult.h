/*
 * Declares the popup that compares an item before and after combining; callers get it through
 * Instance and fill it with Set.
 */
#pragma once

#include "data/records/EquipData.h"
#include "lobby/LobbyPopup.h"

namespace ql {

class Label;
class Sprite;

/// Presents a combined item beside what it was a grade lower.
class CombineResult : public LobbyPopup {
public:
    static Ref<CombineResult> Instance();
    void Describe(Members& members) override;

    // Both records are read only during the call and no reference to them is kept, so the caller
    // may drop them afterwards.
    void Set(const EquipData& _before, const EquipData& _after);
    void OnClick_Back() { Hide(); }

private:
    void OnCreated() override;
    void ShowIcons(const EquipData& before, const EquipData& after);
    void ShowGains(const EquipData& before, const EquipData& after);

    static inline Ref<CombineResult> _ins;

    // The part that OnCreated scales to the screen's aspect.
    Ref<Object> goScale;
    Ref<Sprite> sprite_ResultItem;
    Ref<Sprite> sprite_leftItem;
    Ref<Sprite> sprite_rightItem;
    Ref<Label> label_lv;
    Ref<Label> label_name;
    Ref<Label> label_grade;
    Ref<Label> label_bot_lv;
    Ref<Label> label_bot_stat;
    Ref<Label> label_bot_stat_title;
};

}  // namespace ql
