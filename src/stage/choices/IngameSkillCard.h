#pragma once

#include "framework/screens/LitCard.h"

namespace ql {

class Label;
class Sprite;
struct SkillData;

/// A skill's icon, name and level: the level in this run, or the enchant level in the lobby.
class IngameSkillCard : public LitCard {
public:
    void Describe(Members& members) override;

    /// `sd` is a row of the skill table. With a select action, a tap gives the heroine the skill and then runs it.
    void Set(SkillData* sd, Action actselect = {});
    void SetActive_Select(bool active) { Set_Select(active); }
    void Play_Anim();
    /// Makes a tap open the lobby's skill popup instead.
    void Set_Click();
    SkillData* Get_SkillData() const { return m_SkillData; }
    void OnClick_Skill();

    Ref<Label> label_level;

private:
    std::string LevelText() const;
    void OpenSkillPopup();

    Ref<Label> label_skillname;
    Ref<Sprite> sprite_skillicon;
    /// Only the large card has room for it.
    Ref<Label> label_desc;
    SkillData* m_SkillData = nullptr;
    Action Act_select;
};

}  // namespace ql
