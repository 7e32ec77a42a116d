#pragma once

#include "actors/machine/LocalAction.h"
#include "actors/weapons/WeaponActor.h"

namespace ql {

/// A state of a weapon object.
class WeaponState : public LocalAction {
public:
    explicit WeaponState(const StateSetup& setup)
        : LocalAction(setup), weapon_(*setup.qvAction.GetActor<WeaponActor>()) {}

protected:
    /// It owns the machine that owns this state.
    WeaponActor& weapon_;
};

}  // namespace ql
