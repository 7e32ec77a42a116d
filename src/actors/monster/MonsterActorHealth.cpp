/*
 * Changes a monster's HP through hits, burns, poison and healing, and handles its frost, its
 * flinching and its touch damage to the heroine. `SetDamege` adjusts a hit for state, defence and
 * skills, while `Set_Damage` takes the number as it is; both end in `LoseHp`, which updates the
 * displays and starts the death. Burn and poison tick on repeating calls that go through
 * `SetDamege`, so the skill bonuses apply to them too.
 */
#include "actors/Amounts.h"
#include "actors/Draws.h"
#include "actors/Effects.h"

#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "data/tables/Table_Player.h"
#include "framework/OptionManager.h"
#include "framework/screens/SoundManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/ui/motion/Tween.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"

namespace ql {
namespace {

using enum eSkill;

// Indexed by chapter less one; used each time the monster has struck back.
constexpr std::array kForceAttackCountByChapter{6, 5, 4, 4, 4, 4};
constexpr float kTouchDistance = 0.8f;

void ShakeCamera(bool critical) {
    constexpr float kSwingTime = 0.05f;
    const Ref<OptionManager> options = OptionManager::Instance();
    if (!options || !options->m_CameraShake || !Camera::Main()) return;

    Random& random = Random::Looks();
    const float yaw = critical ? random.Between(1.7f, 2.7f) : random.Between(0.3f, 0.5f);
    // Both swings use this fixed angle, one as its start and the other as its end, so the camera
    // comes back to it.
    const Vec3 rest(60, 0, 0);
    const Vec3 aside(60, random.Unit() < 0.5f ? yaw : -yaw, 0);
    for (const RotationTween::Options& swing : {RotationTween::Options{rest, aside, kSwingTime, 0, Ease::InOut},
                                                {aside, rest, kSwingTime, kSwingTime, Ease::InOut}}) {
        const Ref<Tween> tween = AddTween<RotationTween>(Camera::Main()->Owner(), swing);
        tween->CallAfter(0.2f, Bind(tween, &Component::Remove));
    }
}

// A fresh ailment gets 10 ticks; one with 8 left goes to 15, not 18.
int ToppedUp(int ticks) {
    return std::min(ticks + 10, 15);
}

}  // namespace

float MonsterActor::HpRatio() const {
    // Converted first, since whole numbers would give 0 for anything below full HP.
    return static_cast<float>(m_MonsterData.HP) / static_cast<float>(m_MonsterData.MaxHP);
}

void MonsterActor::SetDamege(Hit hit) {
    if (!IsFighting()) return;
    // A reference into `hit`, so the changes below reach `LoseHp` with it.
    int& damage = hit.iDamege;
    if (State() == eAction::Spawn) damage = TruncatedProduct(damage, 0.3f);
    // A hit of 100 is drawn between 50 and 75. Taking a quarter away keeps the bounds apart for
    // small hits: 1 gives 0 and 1.
    if (Defence) damage = RandomBelow(damage / 2, damage - damage / 4);
    damage = DamageAfterSkills(damage);
    if (hit.bCritical) Audio::Play({"HitCritical"});
    if (hit.bCameraMove) ShakeCamera(hit.bCritical);
    LoseHp(std::move(hit));
}

// The bonuses build on one another, each working on the rounded result of the one before.
int MonsterActor::DamageAfterSkills(int damage) const {
    if (const SkillData* berserker = HeldSkill(a046_Berserker)) damage = TruncatedProduct(damage, berserker->Value2);
    if (m_bBoss) {
        damage = RaisedBy(damage, SkillValue(a052_BossMassMurderer));
        damage = RaisedBy(damage, Table_Player::Instance()->GiftValue(ePlayerSkill::BossPower));
    }
    switch (m_MonsterData.Type) {
        case eMonsterType::Melee: return RaisedBy(damage, SkillValue(a055_ShortRangeMonsterMassMurderer));
        case eMonsterType::Ranged: return RaisedBy(damage, SkillValue(a058_LongRangeMonsterMassMurderer));
        default: return damage;
    }
}

void MonsterActor::Set_Damage(int iDamage) {
    if (IsFighting()) LoseHp({.iDamege = iDamage});
}

void MonsterActor::LoseHp(Hit hit) {
    // The sum stops at the limits of an int, so a huge hit can't wrap round to positive HP.
    m_MonsterData.HP = SaturatedSum(m_MonsterData.HP, -hit.iDamege);
    hit.fRatio = HpRatio();
    Actor::SetDamege(hit);
    if (m_bBoss) InGameUIMgr::Instance()->SetBossHP(hit.fRatio);
    // Before `OnStart` there is no machine yet; `OnStart` then sees the lost HP and enters `Die`
    // itself.
    if (m_MonsterData.HP <= 0 && m_cAction) m_cAction->ChangeToState(eAction::Die);
}

void MonsterActor::SetHP(int iHP) {
    if (!IsFighting()) return;
    m_MonsterData.HP = std::clamp(SaturatedSum(m_MonsterData.HP, iHP), 0, m_MonsterData.MaxHP);
    if (m_HPSlider) m_HPSlider->Set(HpRatio());
    if (m_bBoss) InGameUIMgr::Instance()->SetBossHP(HpRatio());
    // Given the full heal even if the maximum cut it short: 30 on 90 of 100 HP ends at 100 but
    // passes 30.
    ShowHpChange(iHP);
    SoundManager::Instance()->PlaySound("Magic Heal 05");
}

bool MonsterActor::IsCollision() {
    if (!m_cAction || IsKind({eMonster::Box, eMonster::Coffin})) return false;
    // Bosses, and monsters in an attack that cleared `m_bIsCollision`, don't flinch unless the
    // skill below triggers.
    const bool steadfast = m_bBoss || !m_bIsCollision;
    if (steadfast && !IsAttackCancelSkillPass() && SkillTriggers(a051_AttackCancel)) return true;
    // Hits less than 0.15 seconds after a counted one don't count, so a volley wears the monster
    // down by one.
    if (m_fResurrectionTime <= 0) {
        m_fResurrectionTime = 0.15f;
        --iForceAttackCount;
    }
    // Bosses stop here and never strike back. For others with a count of 6, five counted hits
    // leave 1, and the sixth goes on to the attack below.
    if (m_bBoss || iForceAttackCount > 0) return !steadfast;

    if (State() != eAction::Attck) m_cAction->ChangeToState(eAction::Attck);
    iForceAttackCount = kForceAttackCountByChapter.at(SelectedChapter() - 1);
    return false;
}

void MonsterActor::PcBodyAttackChcek() {
    if (!m_cAction->IsBodyCollsionCheck() || !IsFighting()) return;
    // Runs down only in states whose touch hurts, so the wait is paused during the attacks ruled
    // out above.
    m_fPcBodyAttckTime -= Time::kFixedStep;
    if (m_fPcBodyAttckTime > 0 || glm::distance(GetPosition(), m_pPCActor->GetPosition()) > kTouchDistance) return;
    m_fPcBodyAttckTime = 2;
    // Ordinary monsters deal half their first attack, rounded down: 51 gives 25. Bosses deal all
    // of it.
    m_pPCActor->SetDamege({.iDamege = TruncatedProduct(m_MonsterData.Attack1, m_bBoss ? 1 : 0.5f),
                           .pMob = this,
                           .eDamageType = eMonsterType::BodyCollsion});
}

void MonsterActor::SetFire(bool bArrow) {
    // The latest hit decides which skill sets the damage of all remaining ticks.
    bFireArrow = bArrow;
    // Only a monster that isn't burning gets the effect and the repeating call; a second call
    // would use up the ticks twice as fast.
    if (m_iFireCount == 0) {
        goFire = AttachEffect("Effect/TorchRed_Mob", Owner(), {.at = {0, 0.4f, 0}});
        CallRepeating(0.2f, 0.2f, Bind(this, &MonsterActor::FireDamage));
    }
    m_iFireCount = ToppedUp(m_iFireCount);
}

void MonsterActor::SetPoison(bool bArrow) {
    bPoisonArrow = bArrow;
    if (m_iPoisonCount == 0) {
        goPoison = AttachEffect("Effect/Poison_Mob", Owner(), {.at = {0, 0.4f, 0}});
        CallRepeating(0, 1, Bind(this, &MonsterActor::PoisonDamage));
    }
    m_iPoisonCount = ToppedUp(m_iPoisonCount);
}

void MonsterActor::FireDamage() {
    if (Suffer(m_iFireCount, bFireArrow ? a021_Blaze : a068_FireCircel, "[FF7164]")) return;
    // The count is 0 by now, so the next `SetFire` starts a new effect and a new call.
    CancelCalls(Bind(this, &MonsterActor::FireDamage));
    goFire->Destroy();
}

void MonsterActor::PoisonDamage() {
    if (Suffer(m_iPoisonCount, bPoisonArrow ? a022_Poison : a067_PoisonCircel, "[34A909]")) return;
    CancelCalls(Bind(this, &MonsterActor::PoisonDamage));
    goPoison->Destroy();
}

bool MonsterActor::Suffer(int& ticksLeft, eSkill skill, const char* textColor) {
    // Counts down before it hurts, so 10 ticks deal damage nine times and the tenth ends the
    // ailment. Losing the skill ends it at the next tick.
    ticksLeft = HeldSkill(skill) ? ticksLeft - 1 : 0;
    if (ticksLeft <= 0) return false;
    SetDamege({.iDamege = TruncatedProduct(SkillValue(skill), m_pPCActor->Get_Attack()),
               .szInfo = textColor,
               .bEffect = false,
               .bCameraMove = false});
    return true;
}

void MonsterActor::SetIce(eSkill _eSkill) {
    const SkillData* skill = HeldSkill(_eSkill);
    if (!skill) return;
    SetMaterialFloat("_LightLevel", 1);
    SetMaterialFloat("_Frost", 1);
    if (!frost_) frost_ = AttachEffect("Effect/Frost_Mob", Owner(), {.at = {0, 0.4f, 0}, .life = 1});
    m_bIce = true;
    // `SetPosition` multiplies each move by this, until `ResetIce` puts it back to 1 a second
    // later.
    BuffSpeed = skill->EnchantedValue2();
    CallAfter(1, Bind(this, &MonsterActor::ResetIce));
}

void MonsterActor::ResetIce() {
    m_bIce = false;
    BuffSpeed = 1;
    // One that has never flashed would stay white.
    SetMaterialFloat("_LightLevel", 0);
    SetMaterialFloat("_Frost", 0);
}

}  // namespace ql
