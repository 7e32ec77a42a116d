/*
 * Moves a projectile and answers the hits that the weapon reports on the way. The constructor
 * binds one handler each for walls and floor, for monsters and for the heroine; the move that
 * OnFixedUpdate asks for calls them back within the same step. HitOf works out the damage to a
 * monster. OnEnter refills the running timers, so that a weapon that is launched again starts
 * afresh.
 */
#include "actors/weapons/CollsionLineThrowAction.h"

#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXMath.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"

namespace ql {
namespace {

using enum eSkill;

/// What is left of a shot's damage after a bounce, rebound or pass-through.
constexpr float kWeakening = 0.6f;

// Rises from 0 to 1 as the time runs down: 0.5 left of 2 gives 0.75. A length of zero means full
// strength at once, and avoids a division by zero.
float Ramp(float left, float length) {
    return length == 0 ? 1 : Clamp01(1 - left / length);
}

// Gives nothing for other tags or a skill that is not held, and the damage then stays unscaled.
std::optional<float> ArrowFactor(eArrowType tag) {
    const auto forward = [](const SkillData* skill) {
        return skill ? std::optional(skill->Value2 - skill->EnchantBonus()) : std::nullopt;
    };
    const auto extra = [](const SkillData* skill) {
        return skill ? std::optional(skill->EnchantedValue()) : std::nullopt;
    };
    switch (tag) {
        case eArrowType::Multi: return forward(HeldSkill(a001_Multishot));
        case eArrowType::TwoShot: return forward(HeldSkill(a002_Twoshot));
        case eArrowType::Slant: return extra(HeldSkill(a018_Slantshot));
        case eArrowType::Side: return extra(HeldSkill(a019_SideShot));
        case eArrowType::Back: return extra(HeldSkill(a020_BackShot));
        default: return std::nullopt;
    }
}

}  // namespace

CollsionLineThrowAction::CollsionLineThrowAction(const StateSetup& setup, Options options)
    : WeaponState(setup), options_(options), left_(options) {
    weapon_.m_actionCollision = Bind(this, &CollsionLineThrowAction::CheckCollision);
    weapon_.m_actionMonsterCollision = Bind(this, &CollsionLineThrowAction::CheckMonsterCollision);
    weapon_.m_actionPcCollision = Bind(this, &CollsionLineThrowAction::CheckPcCollision);
}

void CollsionLineThrowAction::OnEnter(eAction state, int iFrame) {
    left_ = options_;
    WeaponState::OnEnter(state, iFrame);
}

void CollsionLineThrowAction::OnFixedUpdate(eAction) {
    // The ramps run on during the delay, so with a delay of 1 and a ramp of 0.5 the shot sets off
    // at full speed. Below zero, Ramp stays at 1.
    for (float* time : {&left_.fAcceleratio, &left_.fTrunTime, &left_.fDelay}) *time -= Time::kFixedStep;
    if (left_.fDelay > 0) return;
    weapon_.SetDirctionMovePosition(Ramp(left_.fAcceleratio, options_.fAcceleratio),
                                    Ramp(left_.fTrunTime, options_.fTrunTime));
}

void CollsionLineThrowAction::CheckCollision(const RayHit& pHit) {
    // A landing on the floor has no collider, hence the null check. PoisonBall01 is the exception
    // that can show its effect and still stay as a spent shot.
    const bool bursts = weapon_.IsNowActiveOff() || (pHit.collider && pHit.collider->Owner().tag == "MoveObejct");
    if (!bursts || weapon_.m_eWeapon == eWeapon::PoisonBall01) {
        weapon_.SetSpent(true);
        ChangeTo(eAction::ActiveOff);
    } else {
        weapon_.Hide();
    }
    if (bursts) EffectShow(pHit.point);
}

void CollsionLineThrowAction::EffectShow(Vec3 vPos) const {
    if (weapon_.m_goImpactEffect) {
        ShowEffect(*weapon_.m_goImpactEffect, {.at = vPos, .rotation = Facing(weapon_.Owner().Forward()), .life = 3});
    }
}

void CollsionLineThrowAction::CheckMonsterCollision(const MonsterCollsionInfo& pInfo) {
    MonsterActor& monster = *pInfo.hit;
    if (!monster.Defence && monster.IsCollision()) {
        // Set before the change of state, so that it is in place when Damage is entered.
        monster.m_vDamageDirection = KXMath::GetDirection(weapon_.GetPosition(), monster.GetPosition(), true);
        monster.m_cAction->ChangeToState(eAction::Damage, QVAction::kFade, eAction::Idle);
    }
    if (!weapon_.m_pPCActor) return;

    const Hit hit = HitOf(pInfo, *weapon_.m_pPCActor);
    if (pInfo.bFire) monster.SetFire(true);
    if (pInfo.bIce) monster.SetIce(a023_Freeze);
    if (pInfo.bPoison) monster.SetPoison(true);
    monster.SetDamege(hit);
    EffectShow(monster.GetPosition() + Vec3(0, 0.65f, 0));
    // The flag is also set for a shot that passes through, which must stay shown to fly on.
    if (!pInfo.bRebound) weapon_.Hide();
}

Hit CollsionLineThrowAction::HitOf(const MonsterCollsionInfo& info, PCActor& heroine) const {
    Hit hit;
    hit.iDamege = heroine.GetAttack(hit.bCritical, info.hit, !info.hit->m_bBoss);
    // A fixed damage replaces the whole hit, so neither the arrow's factor nor the weakening
    // touches it.
    if (info.m_iAttack > 0) return {.iDamege = info.m_iAttack};
    if (const auto factor = ArrowFactor(weapon_.m_eArrowType)) hit.iDamege = TruncatedProduct(hit.iDamege, *factor);
    // Fractions are dropped at each turn: 100 becomes 60 after one bounce and 36 after two.
    for (int i = 0; i < info.iWallReBound + info.iRebound; ++i) hit.iDamege = TruncatedProduct(hit.iDamege, kWeakening);
    return hit;
}

// The weapon's callers check m_pPCActor first. With bVisible false, the weapon's object is
// switched off.
void CollsionLineThrowAction::CheckPcCollision(int iDamege, bool bEffect, bool bVisible) {
    weapon_.m_pPCActor->SetDamege({.iDamege = iDamege, .pMob = weapon_.GetMobActor()});
    if (bEffect) EffectShow(weapon_.m_pPCActor->GetPosition());
    weapon_.Owner().SetActive(bVisible);
}

}  // namespace ql
