#pragma once

#include "data/tables/TableBase.h"

namespace ql {

/// Every skill. The rows also hold the live levels and timers, and never move once loaded.
class Table_Skill : public Table<Table_Skill> {
public:
    std::vector<SkillData>& Get_AllSkillData() { return list_skilldata; }
    /// Null when there is no such row.
    SkillData* GetSkillData(eSkill _eskill) { return FindRow(list_skilldata, &SkillData::SkillID, _eskill); }
    /// Throws instead.
    SkillData& Row(eSkill skill);

    std::vector<SkillData*> Get_AllPassiveSkillData();
    int Get_PassiveSkillLvUpCount();
    /// The enchant levels of all run skills together.
    int EnchantCount() const;
    /// What this run may be offered next, in the table's order.
    std::vector<SkillData*> Get_RealAllSkillData();
    /// The heal and two random improvements, in the table's order.
    std::vector<SkillData*> Get_RealBounsSkillData();
    static bool EmboiedSkill(const SkillData& _data);

    /// Takes the run skills back to where a run starts.
    void Init_Level();
    void Skill_OutGameLevelUp(eSkill _eskill) { ++Row(_eskill).OutGameLv; }
    void PassiveSkill_LevelUp(eSkill _eskill) { ++Row(_eskill).Level; }
    void Set_PassiveSkill(eSkill _eskill, int _level) { Row(_eskill).Level = _level; }
    void Set_Skill(eSkill _eskill, int _level) { Row(_eskill).OutGameLv = _level; }

    std::vector<SkillData> list_skilldata;

private:
    void Load() override { ReadTable(Text(), list_skilldata); }
};

}  // namespace ql
