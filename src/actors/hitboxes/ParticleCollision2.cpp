/*
 * Turns a particle's touch on the heroine into a hit for the monster's first attack value, then
 * stays disarmed until a timer calls `Rearm` 1.5 seconds later.
 */
#include "actors/hitboxes/ParticleCollision2.h"

#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(ParticleCollision2);

void ParticleCollision2::Describe(Members& members) {
    QL_FIELDS(m_MonsterActor);
}

void ParticleCollision2::OnParticleHit(Object& other) {
    const Ref<PCActor> heroine = other.Get<PCActor>();
    // A touch that is refused here leaves `bOneCheck` set, so the next one can still hurt.
    if (!heroine || !bOneCheck || !IsEnabled() || !m_MonsterActor || !m_MonsterActor->IsFighting()) return;
    bOneCheck = false;
    heroine->SetDamege({.iDamege = m_MonsterActor->m_MonsterData.Attack1, .pMob = m_MonsterActor});
    Single::Coroutine()->WaitTime(Bind(this, &ParticleCollision2::Rearm), 1.5f);
}

}  // namespace ql
