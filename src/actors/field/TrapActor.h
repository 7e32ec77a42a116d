#pragma once

#include "actors/Actor.h"

namespace ql {

/// Spikes, which hurt the heroine when she steps on them.
class TrapActor : public Actor {
public:
    void Describe(Members& members) override;

private:
    void OnFixedStep() override;

    int m_iDamage = 0;
};

}  // namespace ql
