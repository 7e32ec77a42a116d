#pragma once

#include "platform/audio/Audio.h"
#include "platform/scene/Component.h"

namespace ql {

class Sprite;
struct SkillData;

/// One prize of the roulette; exactly one of the three is set.
struct BossSkillData {
    bool Heal = false;
    bool Gold = false;
    SkillData* m_SkillData = nullptr;
};

/// Shows a prize of the roulette, and lights up as the light runs over it.
class Boss_SkillSelectCard : public Component {
public:
    void Describe(Members& members) override;

    void Set(const BossSkillData& bsd);
    void Set_Select(bool active);

private:
    SoundClip m_AudioClip;
    Ref<Sprite> sprite_icon;
    Ref<Object> go_Select;
};

}  // namespace ql
