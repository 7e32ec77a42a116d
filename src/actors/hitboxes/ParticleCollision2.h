#pragma once

#include "platform/effects/Particles.h"

namespace ql {

class MonsterActor;

/// Makes the particles of its object hurt the heroine with a monster's attack, at most once in a second and a half.
class ParticleCollision2 : public Component, public ParticleListener {
public:
    void Describe(Members& members) override;
    void OnParticleHit(Object& other) override;
    void Set_MonsterActoer(Ref<MonsterActor> _ma) { m_MonsterActor = _ma; }

    Ref<MonsterActor> m_MonsterActor;

private:
    void Rearm() { bOneCheck = true; }

    bool bOneCheck = true;
};

}  // namespace ql
