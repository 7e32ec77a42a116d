#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

class MobWeaponCollision;

/// Conjures four water balls around the heroine, which then close in on where she stood.
class DruidAttackAction : public MonsterState {
public:
    explicit DruidAttackAction(const StateSetup& setup);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    Ref<MobWeaponCollision> Make_Effect() const;
    void Conjure(Vec3 offset);
    void Release();

    /// The druid's hidden child "WaterBall".
    Ref<Object> go_Effect;
    std::vector<Ref<MobWeaponCollision>> list_effect;
    bool Attack = false;
};

}  // namespace ql
