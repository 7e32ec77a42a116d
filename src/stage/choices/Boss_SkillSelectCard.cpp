/*
 * Shows one roulette prize as an icon, and starts with its light off each time a prize is dealt.
 */
#include "stage/choices/Boss_SkillSelectCard.h"

#include "data/records/SkillData.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(Boss_SkillSelectCard);

void Boss_SkillSelectCard::Describe(Members& members) {
    LitCard::Describe(members);
    QL_FIELDS(sprite_icon);
}

void Boss_SkillSelectCard::Set(const BossSkillData& bsd) {
    Set_Select(false);
    // The skill is read only when both flags are false, because its pointer is null for heals and
    // gold.
    sprite_icon->SetName(bsd.Heal ? "PSkillIcon_04" : bsd.Gold ? "gold" : bsd.m_SkillData->Icon);
}

}  // namespace ql
