/*
 * Fills a card from one row of the skill table and leaves it unselected.
 */
#include "lobby/skills/PassiveSkillCard.h"

#include "data/records/SkillData.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(PassiveSkillCard);

void PassiveSkillCard::Describe(Members& members) {
    LitCard::Describe(members);
    QL_FIELDS(sprite_skillicon, label_skillname, label_skilllevel, label_skilldesc);
}

void PassiveSkillCard::Set(const SkillData& sd) {
    // Only the address is kept, so the row has to stay in place for as long as `Get_SkillData` may
    // be asked for it.
    m_SkillData = &sd;
    sprite_skillicon->SetName(sd.Icon);
    label_skillname->SetKey(sd.Name);
    label_skilllevel->SetText(fmt::format("Lv.{}", sd.Level));
    label_skilldesc->SetText("+" + Localization::ToText(sd.Get_Value_perLevel()));
    Set_Select(false);
}

}  // namespace ql
