#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// An elemental orb, which burns, freezes or poisons the monsters that it touches.
class CircleMoveAttackAction : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnFixedStep() override;

    bool bFire = false;
    bool bIce = false;
    bool bPoison = false;
};

}  // namespace ql
