/*
 * Fills a card from a skill row and reacts to taps on it. `Set` comes first, since the level text,
 * the popup and the tap all read the row stored there. The card only points at the row, so the row
 * must outlive its use here.
 */
#include "stage/choices/IngameSkillCard.h"

#include "data/UserInfoManager.h"
#include "data/records/SkillData.h"
#include "framework/Single.h"
#include "lobby/skills/SkillPopup.h"
#include "platform/animation/Animation.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"
#include "stage/choices/SkillInfoController.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {

QL_COMPONENT(IngameSkillCard);

void IngameSkillCard::Describe(Members& members) {
    LitCard::Describe(members);
    QL_FIELDS(label_skillname, label_level, sprite_skillicon, label_desc);
    QL_HANDLERS(OnClick_Skill);
}

void IngameSkillCard::Set(SkillData* sd, Action actselect) {
    m_SkillData = sd;
    // Replaces the action of an earlier `Set`; without a new one the card becomes display only.
    Act_select = std::move(actselect);
    label_skillname->SetKey(sd->Name);
    if (label_desc) label_desc->SetKey(sd->Desc);
    sprite_skillicon->SetName(sd->Icon);
    // Reads `m_SkillData`, so the row has to be stored before this.
    label_level->SetText(LevelText());
    SetActive_Select(false);
}

std::string IngameSkillCard::LevelText() const {
    if (UserInfoManager::Instance()->IsPlaying) return fmt::format("Lv.{}", m_SkillData->Level);
    // Outside a run, an enchant level at or above the limit shows Max: with a limit of 5, level 4
    // reads Lv.4 and level 5 reads Max.
    return m_SkillData->OutGameLv >= m_SkillData->MaxLv ? "[FF0000]Max" : fmt::format("Lv.{}", m_SkillData->OutGameLv);
}

void IngameSkillCard::Play_Anim() {
    Owner().Get<Animation>()->PlayDefault();
}

void IngameSkillCard::Set_Click() {
    // The assignment replaces the handlers that the button had, rather than adding one.
    Owner().GetInChildren<Button>()->onClick = {Bind(this, &IngameSkillCard::OpenSkillPopup)};
}

void IngameSkillCard::OpenSkillPopup() {
    SkillPopup::Instance()->Set(*m_SkillData);
}

void IngameSkillCard::OnClick_Skill() {
    // Without a select action, a tap must not give the skill away.
    if (!Act_select) return;
    Single::InGameUI()->m_pSkillInfoController->SetSkillInfo(*m_SkillData);
    UserInfoManager::Instance()->Add_Skill(*m_SkillData);
    // Runs last, so the skill has already been added when the action closes the screen.
    Act_select();
}

}  // namespace ql
