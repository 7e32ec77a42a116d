/*
 * Adds stored amounts to the monster's attacks and takes the same amounts off later. The first
 * roar adds them and registers `TimeUpdate` with the coroutine runner, so the boost can outlast
 * the clip; a roar during the boost only moves its end.
 */
#include "monsters/states/RoarAction.h"

#include "actors/Amounts.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/core/Time.h"

namespace ql {
namespace {

constexpr float kGain = 0.1f;
constexpr std::chrono::seconds kDuration(20);

// Looks at direct children only. Null means that the roar goes without its effect object.
Ref<Object> ChildTagged(const Object& parent, std::string_view tag) {
    for (const Ref<Object> child : parent.Children()) {
        if (child->tag == tag) return child;
    }
    return nullptr;
}

}  // namespace

RoarAction::RoarAction(const StateSetup& setup) : MonsterState(setup) {
    m_fTimeScale = 1.3f;
}

void RoarAction::OnEnter(eAction state, int iFrame) {
    // Set before the early return, so a further roar counts twenty seconds from its own start:
    // roars at 0 and 15 seconds end the boost at 35.
    roarEndTime = Time::UtcNow() + kDuration;
    if (std::exchange(roar, true)) return;

    Monster().m_bIsCollision = false;
    // The amounts are kept because they can't be worked out again from the raised attack: 105
    // gains 10, but a tenth of 115 is 11.
    addDamage1 = TruncatedProduct(Numbers().Attack1, kGain);
    addDamage2 = TruncatedProduct(Numbers().Attack2, kGain);
    addDamage3 = TruncatedProduct(Numbers().Attack3, kGain);
    AddToAttacks(1);
    MonsterState::OnEnter(state, iFrame);
    go_roar = ChildTagged(Monster().Owner(), "Roar");
    if (go_roar) go_roar->SetActive(true);
    Single::Coroutine()->Add_UpdateAction(Bind(this, &RoarAction::TimeUpdate));
}

void RoarAction::TimeUpdate() {
    if (Time::UtcNow() < roarEndTime) return;
    roar = false;
    AddToAttacks(-1);
    if (go_roar) go_roar->SetActive(false);
    // If it stayed registered, each later update would take the amounts off again.
    Single::Coroutine()->Del_UpdateAction(Bind(this, &RoarAction::TimeUpdate));
}

void RoarAction::AddToAttacks(int sign) const {
    Numbers().Attack1 += sign * addDamage1;
    Numbers().Attack2 += sign * addDamage2;
    Numbers().Attack3 += sign * addDamage3;
}

void RoarAction::OnEndAnim(eAction state, int iFrame) {
    m_QVAction.m_eNextStateID = eAction::Idle;
    MonsterState::OnEndAnim(state, iFrame);
}

}  // namespace ql
