#pragma once

#include "actors/heroine/eWeaponModel.h"
#include "actors/machine/QVAction.h"

namespace ql {

class PCActor;

/// The heroine's state machine.
class PCAction : public QVAction {
public:
    /// Builds her states anew for that weapon.
    void init(Animation* animation, PCActor* pActor, eWeaponModel iWeapon);

    Ref<PCActor> m_Actor;
};

}  // namespace ql
