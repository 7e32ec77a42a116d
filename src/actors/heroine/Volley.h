#pragma once

#include "actors/weapons/WeaponActor.h"

namespace ql {

class PCActor;

/// One attack of the heroine: every projectile that her weapon and skills send at once.
class Volley {
public:
    Volley(PCActor& heroine, Ref<MonsterActor> target);

    void Loose();
    /// What her skills and gear add to the speed of her attack clip.
    static float ClipSpeedBonus(const PCActor& heroine, Ref<MonsterActor> target);

private:
    void LooseForward();
    void LooseFan(eSkill skill, eArrowType tag, std::initializer_list<float> angles);
    void LooseOne(Vec3 start, Vec3 direction, eArrowType tag);

    PCActor& heroine_;
    const Vec3 bone_;
    const Vec3 forward_;
    /// What all its projectiles share.
    Shot shot_;
};

}  // namespace ql
