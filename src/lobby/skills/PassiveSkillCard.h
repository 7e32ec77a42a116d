#pragma once

#include "framework/screens/LitCard.h"

namespace ql {

class Label;
class Sprite;
struct SkillData;

/// A passive skill with its level and value.
class PassiveSkillCard : public LitCard {
public:
    void Describe(Members& members) override;

    /// `sd` is a row of the skill table.
    void Set(const SkillData& sd);
    const SkillData* Get_SkillData() const { return m_SkillData; }

private:
    Ref<Sprite> sprite_skillicon;
    Ref<Label> label_skillname, label_skilllevel, label_skilldesc;
    const SkillData* m_SkillData = nullptr;
};

}  // namespace ql
