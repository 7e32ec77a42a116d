/*
 * Selects, counts and resets skills directly on the loaded rows, which also carry the levels. The
 * lists it returns are pointers into list_skilldata, so that vector must not grow or be reordered
 * while they are in use. For run skills, Level belongs to the run and OutGameLv outlasts it; for
 * passive ones, Level itself is what lasts.
 */
#include "data/tables/Table_Skill.h"

#include "data/UserInfoManager.h"
#include "framework/KXUtil.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Table_Skill);

namespace {

template <class Test>
std::vector<SkillData*> RowsWhere(std::vector<SkillData>& rows, const Test& test) {
    std::vector<SkillData*> chosen;
    for (SkillData& row : rows) {
        if (test(row)) chosen.push_back(&row);
    }
    return chosen;
}

// Removes what it draws, so a second draw can't repeat it. The list must not be empty, as the
// upper bound would be -1.
eSkill TakeAtRandom(std::vector<eSkill>& skills) {
    const auto place = skills.begin() + KXUtil::RandomRange(0, std::ssize(skills) - 1);
    const eSkill skill = *place;
    skills.erase(place);
    return skill;
}

}  // namespace

SkillData& Table_Skill::Row(eSkill skill) {
    SkillData* row = GetSkillData(skill);
    if (!row) throw std::out_of_range("the skill table has no " + EnumName(skill));
    return *row;
}

std::vector<SkillData*> Table_Skill::Get_AllPassiveSkillData() {
    return RowsWhere(list_skilldata, [](const SkillData& row) { return row.Passive; });
}

int Table_Skill::EnchantCount() const {
    int count = 0;
    // Passive rows add nothing, even if their OutGameLv is set.
    for (const SkillData& row : list_skilldata) count += row.Passive ? 0 : row.OutGameLv;
    return count;
}

int Table_Skill::Get_PassiveSkillLvUpCount() {
    int count = 0;
    for (const SkillData* row : Get_AllPassiveSkillData()) count += row->Level;
    return count;
}

std::vector<SkillData*> Table_Skill::Get_RealAllSkillData() {
    // A skill with Vchapter 3 is offered when chapter 3 or a later one is selected.
    const int chapter = UserInfoManager::Instance()->ChapterStageInfo.SelectChapter;
    return RowsWhere(list_skilldata,
                     [chapter](const SkillData& row) { return EmboiedSkill(row) && row.Vchapter <= chapter; });
}

std::vector<SkillData*> Table_Skill::Get_RealBounsSkillData() {
    using enum eSkill;
    std::vector candidates{
        a004_DamageUP_100,        a005_DamageUP_50,   a007_CriticalChanceUP_10, a008_CriticalDamageUP_20,
        a006_AttackSpeedUP_20Per, a027_WeaponSpeedUp, a012_MaxHPUP_20Per,       a013_HealUP};
    // The braces evaluate from left to right and each draw shrinks the candidates, so the two
    // improvements differ.
    const std::array shown{a028_NowHeal, TakeAtRandom(candidates), TakeAtRandom(candidates)};
    // Scanning the table gives its order, not that of the draws. A skill without a row is left
    // out, so fewer than three may come back.
    return RowsWhere(list_skilldata,
                     [&shown](const SkillData& row) { return !row.Passive && std::ranges::count(shown, row.SkillID); });
}

bool Table_Skill::EmboiedSkill(const SkillData& _data) {
    // InGame is the cap: with 5, level 4 can still be offered and level 5 can't. Enumerators after
    // a068_FireCircel are shut out by their number, so the enum's order matters.
    return _data.Level < _data.InGame && !_data.Passive && _data.SkillID <= eSkill::a068_FireCircel &&
           _data.SkillID != eSkill::a025_ExtraLife;
}

void Table_Skill::Init_Level() {
    for (SkillData& row : list_skilldata) {
        // Passive levels must survive from run to run.
        if (row.Passive) continue;
        row.Level = 0;
        row.ResetTimers();
    }
}

}  // namespace ql
