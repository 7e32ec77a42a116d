#pragma once

#include "framework/screens/LitCard.h"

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
class Boss_SkillSelectCard : public LitCard {
public:
    void Describe(Members& members) override;

    void Set(const BossSkillData& bsd);

private:
    Ref<Sprite> sprite_icon;
};

}  // namespace ql
