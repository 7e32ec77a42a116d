/*
 * Chains leaps, one to each play of the clip. Leap aims afresh, Fly carries the monster through
 * the move window, and OnEndAnim replays the clip or moves on.
 */
#include "actors/states/attacks/AttackAfterJumpAction.h"

#include "actors/weapons/WeaponActor.h"

namespace ql {

void AttackAfterJumpAction::OnEnter(eAction, int) {
    iCount = options_.iCount;
    Leap();
}

void AttackAfterJumpAction::Leap() {
    bOne = true;
    Monster().m_bIsCollision = false;
    // The distance serves as speed: 3 away with fJumpLen 5 gives -2, a leap backwards.
    TakeOff(HeroineDistance() - options_.fJumpLen);
}

void AttackAfterJumpAction::OnFixedUpdate(eAction state) {
    if (state == eAction::Attck4 || Fly(options_.fStartMove, options_.fEndMove, options_.fEffectScale)) return;
    // Fly is also false before take-off, so the clip time must confirm the landing.
    if (ClipTime() <= options_.fEndMove || !options_.bAttack || !Once(bOne)) return;
    const Shot shot{.vPos = WithY(Position(), 0.5f), .fSpeed = Numbers().AttackSpeed * 0.7f};
    for (const Ref<WeaponActor> bolt : FireRing(eWeapon::SniperBlueOBJ, options_.iCrateCount, shot)) {
        bolt->Owner().SetLocalScale(Vec3(2));
    }
}

void AttackAfterJumpAction::OnEndAnim(eAction, int) {
    // A count of 2 makes three leaps in all.
    if (iCount-- <= 0) return ChangeTo(options_.eNext);
    Leap();
    m_QVAction.PlayAnimation();
}

}  // namespace ql
