/*
 * Draws up to three different skills from the pool and shows them as cards. `Set` chooses places
 * in the pool, from the server's list in stage 0 and from the saved draw elsewhere, and
 * `ShowCards` binds each card to `After_SkillSelect`. That closes the choice and returns control
 * to the display's `SkillSelect`, which may open this one again for the next pending pick.
 */
#include "stage/choices/SkillSelect.h"

#include <algorithm>

#include "data/RunSave.h"
#include "data/UserInfoManager.h"
#include "data/tables/Table_Skill.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/Clones.h"
#include "platform/core/Random.h"
#include "platform/core/Strings.h"
#include "platform/scene/Members.h"
#include "platform/ui/layout/Grid.h"
#include "server/ServerInfo.h"
#include "stage/MainToIngame.h"
#include "stage/choices/IngameSkillCard.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/screens/TutorialUI.h"

namespace ql {
namespace {

using Pool = std::vector<SkillData*>;
/// Places in the pool, all different.
using Places = std::vector<int>;

constexpr int kCards = 3;

size_t OfferSize(const Pool& pool) {
    return std::min<size_t>(kCards, pool.size());
}

void AddIfNew(Places& places, int place, const Pool& pool) {
    // Callers can pass a miss straight in: a failed search gives the pool's size and unreadable
    // text gives -1, and both are dropped here, as is a repeat.
    if (place >= 0 && place < std::ssize(pool) && !std::ranges::count(places, place)) places.push_back(place);
}

// A repeated draw adds nothing and is simply tried again. The target never exceeds the pool's
// size, so enough different places exist.
Places FilledAtRandom(Places places, const Pool& pool) {
    while (places.size() < OfferSize(pool)) AddIfNew(places, Random::Play().Index(pool.size()), pool);
    return places;
}

/// The run's first pick offers the second three of the start skills, and a further one the first three.
Places StartOffer(const Pool& pool, const std::vector<eSkill>& startSkills, bool isFirstPick) {
    const int first = isFirstPick ? kCards : 0;
    Places places;
    // With four start skills the first pick reads only index 3, and `FilledAtRandom` supplies the
    // other two cards.
    for (int i = first; i < first + kCards && i < std::ssize(startSkills); ++i) {
        AddIfNew(places, std::ranges::find(pool, startSkills[i], &SkillData::SkillID) - pool.begin(), pool);
    }
    return FilledAtRandom(places, pool);
}

/// It is stored, so that killing the game doesn't bring a new draw.
Places RoomOffer(const Pool& pool) {
    Places places;
    for (const std::string& stored : Split(KXUtil::Load_SelectSKills(), '/')) {
        AddIfNew(places, TryParse<int>(stored).value_or(-1), pool);
    }
    // A stored draw counts only if it still fills the offer. A text such as "4/9/9" yields two
    // places, so with three or more skills in the pool all the cards are drawn anew and saved.
    if (places.size() == OfferSize(pool)) return places;
    places = FilledAtRandom({}, pool);
    KXUtil::Save_SelectSkills(places);
    return places;
}

}  // namespace

QL_COMPONENT(SkillSelect);

void SkillSelect::Describe(Members& members) {
    QL_FIELDS(m_grid, go_skillcard);
}

void SkillSelect::Set() {
    const Pool pool = Table_Skill::Instance()->Get_RealAllSkillData();
    const std::vector<eSkill>& startSkills = ServerInfo::Instance()->m_ChapterServerData.list_SkillIndex;
    const bool inStartRoom = UserInfoManager::Instance()->CurStage == 0;
    if (inStartRoom) ++count;
    if (inStartRoom && startSkills.size() < kCards) return Single::InGameUI()->ShowJoystick(true);
    // Moves on to the next pending choice. `Set_SelectSkill` has already lowered the count, so
    // this ends even when several are pending.
    if (pool.empty()) return Single::InGameUI()->SkillSelect();

    Pool offer;
    for (const int place : inStartRoom ? StartOffer(pool, startSkills, count == 1) : RoomOffer(pool)) {
        offer.push_back(pool.at(place));
    }
    ShowCards(offer);
}

void SkillSelect::ShowCards(const std::vector<SkillData*>& offer) {
    Owner().SetActive(true);
    while (list_skill.size() < kCards) {
        list_skill.push_back(KXUtil::Get_Clone<IngameSkillCard>(*go_skillcard, m_grid->Owner()));
    }
    for (size_t i = 0; i < list_skill.size(); ++i) {
        // Cards are cloned once and reused, so a pool of two skills has to hide the third card.
        list_skill[i]->Owner().SetActive(i < offer.size());
        if (i >= offer.size()) continue;
        RemoveDragRouter(list_skill[i]->Owner());
        list_skill[i]->Set(offer[i], Bind(this, &SkillSelect::After_SkillSelect));
        list_skill[i]->Play_Anim();
    }
    m_grid->LayOut();
}

void SkillSelect::After_SkillSelect() {
    // Hide before calling on: `ShowJoystick` refuses while this object is active, and the call may
    // open the next choice, which a later hide would close.
    Owner().SetActive(false);
    Single::InGameUI()->SkillSelect();
    if (const Ref<TutorialUI> tutorial = TutorialUI::Instance()) tutorial->Go_Step(TutorialUI::kMoving);
    MainToIngame::Instance()->SelectSKillInit = true;
}

}  // namespace ql
