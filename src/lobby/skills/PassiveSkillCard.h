#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace ql {

class Label;
class Sprite;
struct SkillData;

/// A passive skill with its level and value.
class PassiveSkillCard : public Component {
public:
    void Describe(Members& members) override;

    /// `sd` is a row of the skill table.
    void Set(const SkillData& sd);
    void Set_Select(bool active);
    const SkillData* Get_SkillData() const { return m_SkillData; }

private:
    SoundClip m_AudioClip;
    Ref<Sprite> sprite_skillicon;
    Ref<Label> label_skillname, label_skilllevel, label_skilldesc;
    Ref<Object> go_Select;
    const SkillData* m_SkillData = nullptr;
};

}  // namespace ql
