/*
 * Carries a monster's weapon to a fixed point and hurts the heroine on touch. Flight data comes
 * either from Set or, for two weapon types, from the SetOut routine begun in OnStart; OnFixedStep
 * then does the moving. Arrival, a change of map and most collisions end in Destroy_Obj, which
 * does nothing unless Destroy_AfterCollision is set.
 */
#include "actors/hitboxes/MobWeaponCollision.h"

#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/Walls.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/animation/Animation.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"
#include "stage/MainToIngame.h"

namespace ql {

QL_COMPONENT(MobWeaponCollision);

void MobWeaponCollision::Describe(Members& members) {
    QL_FIELDS(m_MonsterActor, MobWeaponType, Destroy_AfterCollision, Attack1, Attack2, Attack3, go_CollisionEffect,
              v3_CollisionEffectScale, go_DestoryEffect, v3_DestoryEffectScale);
}

void MobWeaponCollision::Set(int _MobWType, Vec3 _startPos, Vec3 _targetPos, bool _nowMove) {
    MobWeaponType = _MobWType;
    Owner().SetPosition(m_Pos = _startPos);
    m_Target = _targetPos;
    MoveToTarget = _nowMove;
}

void MobWeaponCollision::OnStart() {
    iCrateStage = MainToIngame::Instance()->curMap;
    if (MobWeaponType == kCastThenFly || MobWeaponType == kFlyFromParent) StartRoutine(SetOut());
}

Routine MobWeaponCollision::SetOut() {
    const Ref<PCActor> heroine = Scenes::FindFirst<PCActor>();
    // The parent's position must be read before the object is detached below.
    m_Pos = MobWeaponType == kCastThenFly ? WithY(Owner().Position(), 0) : Owner().Parent()->Position();
    Owner().SetParent(nullptr);
    if (MobWeaponType == kCastThenFly) {
        Owner().SetPosition(m_Pos);
        Owner().LookAt(heroine->GetPosition());
        const Ref<Animation> animation = Owner().Get<Animation>();
        const float casting = animation->Length("SpellCast");
        co_await Seconds(casting);
        animation->Play("Run");
    }
    // Read after the cast, so it aims at where she stands then; later steps don't follow her.
    m_Target = heroine->GetPosition();
    MoveToTarget = true;
}

void MobWeaponCollision::OnFixedStep() {
    if (MoveToTarget) {
        // t serves as both elapsed time and path fraction, so a flight takes one second at any
        // distance: at 0.5 it is halfway.
        t += Time::kFixedStep;
        Owner().LookAt(m_Target);
        Owner().SetPosition(Lerp(m_Pos, m_Target, t));
    }
    // t grows only in flight, so a weapon that doesn't move ends here only when the map changes.
    if (t >= 1 || MainToIngame::Instance()->curMap != iCrateStage) Destroy_Obj();
}

void MobWeaponCollision::OnTriggerEnter(Collider& other) {
    const int layer = other.Owner().layer;
    // Ignoring monster colliders lets it leave its owner without colliding.
    if (layer == Layer::kDefault || layer == Layer::kMonsterCollider) return;
    if (const Ref<PCActor> heroine = HeroineOf(other)) {
        Hurt(*heroine);
        // Returning here skips the destroy step, so a weapon with a collision effect outlives the
        // touch.
        if (go_CollisionEffect) return Show(*go_CollisionEffect, v3_CollisionEffectScale);
    }
    // An open edge delays the end by 5 instead of 0.
    if (Destroy_AfterCollision)
        Single::Coroutine()->WaitTime(Bind(this, &MobWeaponCollision::Destroy_Obj), IsOpenEdge(other) ? 5 : 0);
}

void MobWeaponCollision::Hurt(PCActor& heroine) const {
    // Without a monster it costs 5% of her current HP, not her maximum: 1000 loses 50, 200 loses
    // 10.
    if (!m_MonsterActor) return heroine.SetDamege({.iDamege = TruncatedProduct(heroine.Get_HP(), 0.05f)});
    const MonsterData& numbers = m_MonsterActor->m_MonsterData;
    // Attack2 wins if both flags are set; Attack1 is the fallback, whatever its own flag says.
    heroine.SetDamege({.iDamege = Attack2   ? numbers.Attack2
                                  : Attack3 ? numbers.Attack3
                                            : numbers.Attack1,
                       .pMob = m_MonsterActor});
}

void MobWeaponCollision::Destroy_Obj() {
    // Arrival and a delayed collision can both call this; the doomed check keeps the effect from
    // showing twice.
    if (!Destroy_AfterCollision || Owner().IsDoomed()) return;
    Owner().Destroy();
    if (go_DestoryEffect) Show(*go_DestoryEffect, v3_DestoryEffectScale);
}

void MobWeaponCollision::Show(const Object& effect, Vec3 scale) const {
    ShowEffect(effect, {.at = Owner().Position(), .rotation = effect.LocalRotation(), .life = 2})->SetLocalScale(scale);
}

}  // namespace ql
