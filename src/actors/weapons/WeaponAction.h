#pragma once

#include "actors/machine/QVAction.h"
#include "actors/weapons/eWeapon.h"

namespace ql {

class WeaponActor;

/// A weapon object's state machine: a live state that each derived class chooses, and a spent one.
class WeaponAction : public QVAction {
public:
    static std::unique_ptr<WeaponAction> For(eWeapon kind);

    virtual void WeaponInit(Animation* animation, WeaponActor* pActor);
};

}  // namespace ql
