/*
 * Fills the popup shown for a combined item. Set opens it and then writes the name, grade, level,
 * icons and gains from two item records, one from before and one from after the combination. The
 * gains compare level caps and the stat that EquipRules computes for each record.
 */
#include "lobby/equipment/CombineResult.h"

#include "data/records/EquipRules.h"
#include "framework/KXUtil.h"
#include "framework/screens/ScreenAspect.h"
#include "lobby/items/ItemLooks.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

/// Each icon stands on its parent's plate.
void ShowOnPlate(Sprite& icon, const EquipData& item) {
    icon.SetName(item.Get_ItemIcon());
    // The plate is the Sprite on the icon's direct parent, so the prefab must keep each icon
    // nested right below its plate.
    icon.Owner().Parent()->Get<Sprite>()->SetName(PlateOf(item.Grade));
}

int StatOf(const EquipData& item) {
    return EquipRules::Stat(item.EquipType, item.Grade, item.Level);
}

}  // namespace

QL_COMPONENT(CombineResult);

Ref<CombineResult> CombineResult::Instance() {
    return SceneClone(_ins, "UI/Prefab/CombineResult");
}

void CombineResult::Describe(Members& members) {
    QL_FIELDS(goScale, sprite_ResultItem, sprite_leftItem, sprite_rightItem, label_lv, label_name, label_grade,
              label_bot_lv, label_bot_stat, label_bot_stat_title);
    QL_HANDLERS(OnClick_Back);
}

void CombineResult::OnCreated() {
    // Done once on creation, as the scale depends on the screen and not on the item shown.
    goScale->SetLocalScale(Vec3(PaddedAspectFactor()));
}

void CombineResult::Set(const EquipData& _before, const EquipData& _after) {
    Show(Bind(this, &CombineResult::OnClick_Back));
    ShowIcons(_before, _after);
    label_lv->SetText(fmt::format("Lv.{}", _after.Level));
    label_name->SetText(Localize(_after.ItemName));
    label_grade->SetText(Localize(EnumName(_after.Grade)));
    label_grade->color = KXUtil::Get_GradeColor(_after.Grade);
    ShowGains(_before, _after);
}

void CombineResult::ShowIcons(const EquipData& before, const EquipData& after) {
    ShowOnPlate(*sprite_ResultItem, after);
    ShowOnPlate(*sprite_leftItem, before);
    // The new item appears twice: as the main result and on the right, opposite the old one.
    ShowOnPlate(*sprite_rightItem, after);
}

void CombineResult::ShowGains(const EquipData& before, const EquipData& after) {
    // These are the highest levels each record can reach, not the current ones; label_lv has the
    // current level.
    label_bot_lv->SetText(fmt::format("{} -> {}", before.Get_Maxlevel(), after.Get_Maxlevel()));
    label_bot_stat->SetText(fmt::format("{} -> {}", StatOf(before), StatOf(after)));
    // An item with no attack is taken to give HP. The new record alone decides the title for both
    // numbers.
    label_bot_stat_title->SetText(after.Attack > 0 ? Localize("Attack") : "HP");
}

}  // namespace ql
