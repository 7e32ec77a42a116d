#pragma once

#include "actors/states/MonsterState.h"

namespace ql {

/// The flinch: a squash of the body, and a knock-back that depends on the heroine's weapon.
class DamageAction : public MonsterState {
public:
    struct Options {
        /// With `None`, the state that the hit has queued follows.
        eAction eNextAction = eAction::None;
        bool bMove = false;
    };

    DamageAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnEndAnim(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    void Squash();
    void Unsquash();

    const Options options_;
    const Vec3 restingScale_;
    Ref<Component> tweenSclas;
    Ref<Component> tweenSclas2;
};

}  // namespace ql
