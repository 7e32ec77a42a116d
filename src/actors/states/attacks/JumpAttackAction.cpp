/*
 * Carries the monster along a heading chosen on entry, then handles the landing in the later part
 * of the clip. Entry sets three flags, so the slam effect, the release and the strike each happen
 * at most once per jump. Release is virtual, so a derived state can send out something else.
 */
#include "actors/states/attacks/JumpAttackAction.h"

#include "actors/Draws.h"
#include "actors/weapons/WeaponActor.h"

namespace ql {

JumpAttackAction::JumpAttackAction(const StateSetup& setup, Options options) : MonsterState(setup), options_(options) {
    m_fTimeScale = options.fAniSpeed;
}

void JumpAttackAction::OnEnter(eAction state, int iFrame) {
    MonsterState::OnEnter(state, iFrame);
    bCrateThrowObject = bOneAttack = bOneCheckJumpEffect = true;
    Monster().m_bIsCollision = false;
    vDirection = options_.bPcTarget ? KXMath::GetDirection(Position(), HeroinePosition(), false)
                                    : FreeHeading(RandomHeading(), Numbers().AttackSpeed);
}

void JumpAttackAction::OnFixedUpdate(eAction) {
    if (IsClipBetween(options_.fStartMove, options_.fEndMove)) {
        if (options_.bJumpEffect && Once(bOneCheckJumpEffect)) ShowSlam(options_.fEffectScale);
        Advance(vDirection, Numbers().AttackSpeed * options_.fAttackSpeed);
    } else if (ClipTime() > 0.6f) {
        // Landing needs both 0.6 and the end of the move window: with fEndMove at 0.8 it waits
        // until 0.8. The strike stays possible until the clip ends, so she can still walk into it.
        if (Once(bCrateThrowObject)) Release();
        if (HeroineDistance() <= Numbers().CollsionSize && Once(bOneAttack)) StrikeHeroine();
    }
}

void JumpAttackAction::Release() {
    // The two spider kinds get 0.45 * 0.7 = 0.315.
    const float scale = 0.45f * (Monster().IsKind({eMonster::JumpSpider, eMonster::JumpSpider2}) ? 0.7f : 1);
    const Shot shot{.vPos = WithY(Position(), 0.5f), .fSpeed = Numbers().AttackSpeed};
    for (const Ref<WeaponActor> bullet : FireRing(eWeapon::BulletRedOBJ, options_.iNum, shot)) {
        bullet->Owner().SetLocalScale(Vec3(scale));
    }
}

void JumpAttackAction::OnEndAnim(eAction state, int iFrame) {
    MonsterState::OnEndAnim(state, iFrame);
    ChangeTo(eAction::Idle);
}

}  // namespace ql
