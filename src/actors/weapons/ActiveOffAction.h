#pragma once

#include "actors/weapons/WeaponState.h"
#include "platform/core/Time.h"

namespace ql {

/// A spent shot stays where it struck for a while.
class ActiveOffAction : public WeaponState {
public:
    using WeaponState::WeaponState;

    void OnEnter(eAction state, int iFrame) override {
        WeaponState::OnEnter(state, iFrame);
        fShowOffTime = 3;
    }
    void OnFixedUpdate(eAction) override {
        fShowOffTime -= Time::kFixedStep;
        if (fShowOffTime <= 0) weapon_.Hide();
    }

private:
    float fShowOffTime = -1;
};

}  // namespace ql
