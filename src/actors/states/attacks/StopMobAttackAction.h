#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// Stands, and sends out sixteen shots that creep away ever faster.
class StopMobAttackAction : public MonsterState {
public:
    struct Options {
        /// A template with a `MobWeaponCollision` and a `BeelineObjectMove`.
        std::string projectilepath;
        /// The clip time of the shots.
        float fAttackTimeRatio = 0;
    };

    StopMobAttackAction(const StateSetup& setup, const Options& options);

    void OnEnter(eAction, int) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    /// Hidden; the shots are its clones.
    Ref<Object> go_Projectile;
    float m_fAttackTimeRatio;
    bool m_bCrate = false;
};

}  // namespace ql
