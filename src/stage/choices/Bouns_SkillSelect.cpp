/*
 * Deals the bonus skills onto three cards and closes once one is picked. While the screen is open,
 * each update keeps the joystick hidden, and `OnPicked` brings it back.
 */
#include "stage/choices/Bouns_SkillSelect.h"

#include "data/tables/Table_Skill.h"
#include "framework/Single.h"
#include "framework/screens/Clones.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Sprite.h"
#include "stage/choices/IngameSkillCard.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {

QL_COMPONENT(Bouns_SkillSelect);

void Bouns_SkillSelect::Describe(Members& members) {
    QL_FIELDS(tfs_skillcardparent, arrBackImg, go_ingameskillcard);
}

void Bouns_SkillSelect::Set() {
    Owner().SetActive(true);
    // The glows fade in from here by themselves.
    for (const Ref<Sprite> glow : arrBackImg) {
        glow->Owner().SetActive(true);
        glow->SetAlpha(0.01f);
    }
    // Must hold at least as many skills as there are slots, or `at` throws in the loop below.
    list_3skill = Table_Skill::Instance()->Get_RealBounsSkillData();
    for (int i = 0; const Ref<Object> slot : tfs_skillcardparent) {
        IngameSkillCard& card = *CardAt<IngameSkillCard>(*slot, 1, *go_ingameskillcard);
        RemoveDragRouter(card.Owner());
        // The card itself gives the heroine the skill when tapped, so the callback only has to
        // close the screen.
        card.Set(list_3skill.at(i++), Bind(this, &Bouns_SkillSelect::OnPicked));
        card.Play_Anim();
    }
}

void Bouns_SkillSelect::OnUpdate() {
    // The HUD may be absent, so it is checked each time.
    if (const Ref<InGameUIMgr> hud = Single::InGameUI()) hud->ShowJoystick(false);
}

void Bouns_SkillSelect::OnPicked() {
    // An active screen would hide the joystick again at its next update.
    Owner().SetActive(false);
    Single::InGameUI()->ShowJoystick(true);
}

}  // namespace ql
