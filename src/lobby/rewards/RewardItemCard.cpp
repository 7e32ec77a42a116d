/*
 * Draws a single reward as an icon or a captioned emblem, with a text in the quantity label. Both
 * Set overloads first call Clear, then switch on just what their reward needs, so a card can be
 * filled again without traces of the last one. The three icon sprites are indexed by Icon, whose
 * order must match the sprites in the prefab.
 */
#include "lobby/rewards/RewardItemCard.h"

#include "data/records/Scrolls.h"
#include "data/tables/Table_Equip.h"
#include "framework/KXUtil.h"
#include "lobby/items/ItemLooks.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(RewardItemCard);

void RewardItemCard::Describe(Members& members) {
    QL_FIELDS(sprites_icon, emblem_, label_quantity, label_msg);
}

void RewardItemCard::Set(eGoods goods, int amount) {
    Clear();
    label_quantity->SetText(std::to_string(amount));
    using enum eGoods;
    switch (goods) {
        case a01_Money_GO: return ShowIcon(kCurrency, "status_icon_coin");
        case a02_Money_GE: return ShowIcon(kCurrency, "status_icon_gem");
        case a06_Money_EN: return ShowIcon(kCurrency, "status_icon_life");
        case a03_Key1: return ShowIcon(kThing, "key1");
        case a04_Key2: return ShowIcon(kThing, "key2");
        case a07_Reincarnation: return ShowCaption("revive_ticket", Localize("Reincarnation"));
        case a08_Scroll1:
        case a09_Scroll2:
        case a10_Scroll3:
        case a11_Scroll4:
        case a12_Scroll5:
            ShowIcon(kScrolls, "");
            // The five scroll kinds are children of the scroll sprite. Clear has hidden them all,
            // so just the one at the index from ScrollKindOf appears.
            return sprites_icon[kScrolls]->Owner().Child(ScrollKindOf(goods))->SetActive(true);
        case a13_ScrollAll: return ShowIcon(kScrolls, "scroll_all");
        case a14_ItemEpic:
            return ShowCaption("gift", KXUtil::Get_GradeColorString(eGrade::a04_Epic) + Localize("EpicItem"));
        // Other goods show their amount alone.
        default: return;
    }
}

void RewardItemCard::Set(eEquipType item, eGrade grade) {
    Clear();
    const EquipData* row = FindRow(Table_Equip::Instance()->list_allFileData, &EquipData::EquipType, item);
    // A type without a row in the table leaves the card without an icon, but still with its grade.
    if (row) ShowIcon(kThing, row->Get_ItemIcon());
    // Equipment has no amount, so the quantity label carries the grade's name.
    label_quantity->SetText(ColoredGradeName(grade));
}

void RewardItemCard::Clear() {
    for (const Ref<Sprite> icon : sprites_icon) icon->Owner().SetActive(false);
    // Hiding the parent leaves the children's own active flags set, so without this an earlier
    // scroll would reappear with the next one.
    KXUtil::InActivateObjects(sprites_icon[kScrolls]->Owner().Children());
    ShowCaption("", "");
}

void RewardItemCard::ShowIcon(Icon icon, const std::string& sprite) {
    sprites_icon[icon]->SetName(sprite);
    sprites_icon[icon]->Owner().SetActive(true);
}

void RewardItemCard::ShowCaption(const std::string& emblem, const std::string& text) {
    emblem_->SetName(emblem);
    label_msg->SetText(text);
}

}  // namespace ql
