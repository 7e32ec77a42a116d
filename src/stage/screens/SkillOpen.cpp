/*
 * Shows the skills of the newest chapter as cards, half a second apart. Set raises DontTouch and
 * starts the listing, which lowers it after the last card; until then OnClick_Back does nothing.
 * BestChapter has to be raised before Set is called, since it decides which skills are listed.
 */
#include "stage/screens/SkillOpen.h"

#include "data/UserInfoManager.h"
#include "data/tables/Table_Skill.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/Clones.h"
#include "framework/screens/DontTouch.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "platform/ui/widgets/Label.h"
#include "stage/choices/IngameSkillCard.h"

namespace ql {

QL_COMPONENT(SkillOpen);

Ref<SkillOpen> SkillOpen::Instance() {
    return SceneClone(_ins, "UI/InGamePrefab/SkillOpen");
}

void SkillOpen::Describe(Members& members) {
    QL_FIELDS(m_grid, go_skillcard);
    QL_HANDLERS(OnClick_Back);
}

void SkillOpen::Set() {
    Owner().SetActive(true);
    BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &SkillOpen::OnClick_Back));
    DontTouch::Instance()->Set(true);
    StartRoutine(ListSkills());
}

Routine SkillOpen::ListSkills() {
    const int chapter = UserInfoManager::Instance()->ChapterStageInfo.BestChapter;
    // By reference, because the card is given the address of the table's own row.
    for (SkillData& skill : Table_Skill::Instance()->Get_AllSkillData()) {
        if (skill.Vchapter != chapter) continue;
        const auto card = KXUtil::Get_Clone<IngameSkillCard>(*go_skillcard, m_grid->Owner());
        card->Set(&skill);
        card->label_level->SetText("");
        card->Play_Anim();
        Audio::Play(card->m_AudioClip);
        m_grid->LayOut();
        co_await Seconds(0.5);
    }
    DontTouch::Instance()->Set(false);
}

void SkillOpen::OnClick_Back() {
    // Closing midway would end the routine before it lowers DontTouch.
    if (DontTouch::Instance()->Owner().IsActive()) return;
    Owner().SetActive(false);
    BackKeyManager::Instance()->Del_BackKeyAction(Bind(this, &SkillOpen::OnClick_Back));
}

}  // namespace ql
