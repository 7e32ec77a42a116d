/*
 * Works out the heroine's attack value and carries out the skills she holds. GetAttack joins her
 * base attack with skill, gift and ring bonuses, then decides on a critical. Skills act in three
 * places: TakeSkill at the moment of a pick, SkillCheck on each fixed step, and RestoreSkills when
 * picks are replayed. TakeSkill and RestoreSkills share MaxHpShare and ApplyLastingEffect, so a
 * lasting effect belongs in those two. Countdowns live in the SkillData of the held skill, not in
 * the actor.
 */
#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/heroine/CircleMove.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "data/records/EquipData.h"
#include "data/tables/Table_Player.h"
#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Templates.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eSkill;

// Under half of the largest 32-bit int, 2,147,483,647, so an ordinary attack still fits on top.
constexpr int kHeadshotBonus = 1'000'000'000;

// No ring answers the remaining types; the empty result equals no EquipType, so GetItemPlusAttack
// then adds nothing.
std::optional<eEquipType> RingAgainst(eMonsterType type) {
    switch (type) {
        case eMonsterType::Ranged: return e01_Ring;
        case eMonsterType::Boss: return e02_Ring;
        case eMonsterType::Melee: return e03_Ring;
        case eMonsterType::Stop: return e04_Ring;
        default: return std::nullopt;
    }
}

/// One step of a skill that waits, then holds `flag` up for a while. The wait gets shorter by `haste`.
void RunWindow(SkillData& skill, bool& flag, float haste, Object& heroine, const char* effect, float height) {
    // Once the wait is over, fAccumTime1 stays at or below zero, so each later step falls through
    // to the hold. Both timers are refilled only when the hold ends: with fMaxTime1 10 and a haste
    // of 2, the next wait is 8.
    skill.fAccumTime1 -= Time::kFixedStep;
    if (skill.fAccumTime1 > 0) return;
    if (!std::exchange(flag, true)) AttachEffect(effect, heroine, {.at = {0, height, 0}, .life = 2});
    skill.fAccumTime2 -= Time::kFixedStep;
    if (skill.fAccumTime2 > 0) return;
    flag = false;
    skill.fAccumTime1 = skill.fMaxTime1 - haste;
    skill.fAccumTime2 = skill.fMaxTime2;
}

/// One step of a skill that curses a random monster now and then; gives the victim when one is due. Bosses are immune.
Ref<MonsterActor> NextVictim(eSkill curse) {
    SkillData* skill = HeldSkill(curse);
    if (!skill || !MonsterInfo::Instance()) return nullptr;
    skill->fAccumTime1 -= Time::kFixedStep;
    if (skill->fAccumTime1 > 0) return nullptr;
    // The timer restarts before the pick, so drawing a boss or nobody uses up the turn.
    skill->fAccumTime1 = skill->fMaxTime1 - skill->EnchantBonus();
    const Ref<MonsterActor> monster = MonsterInfo::Instance()->GetRandomMobActor();
    return monster && !monster->m_bBoss ? monster : nullptr;
}

// Value2 replaces the speed rather than scaling it, and only a speed of exactly 1 qualifies, so a
// slowed or bound monster gets neither a second slow nor another aura. A victim implies that the
// skill is held, hence the unchecked HeldSkill below.
void SlowAMonster(eSkill curse, float MonsterActor::*speed, const char* aura) {
    const Ref<MonsterActor> victim = NextVictim(curse);
    if (!victim || (*victim).*speed != 1) return;
    AttachEffect(aura, victim->Owner(), {.at = {0, 0.4f, 0}, .rotation = TurnAbout(kRight, 90)});
    (*victim).*speed = HeldSkill(curse)->Value2;
}

void BindAMonster() {
    constexpr float kSeconds = 10;
    const Ref<MonsterActor> victim = NextVictim(a050_Bind);
    // A monster already at speed 0 is passed over, so a bind isn't renewed while it lasts.
    if (!victim || victim->BuffSpeed <= 0) return;
    AttachEffect("Effect/Bind", victim->Owner(), {.at = {0, 0.8f, 0}, .life = kSeconds});
    victim->BindTime = kSeconds;
    victim->BuffSpeed = 0;
}

/// What a pick of the skill adds to the heroine's maximum HP.
std::optional<float> MaxHpShare(const SkillData& skill) {
    switch (skill.SkillID) {
        case a012_MaxHPUP_20Per:
        case a037_BloodRevenge: return skill.EnchantedValue();
        case a038_AdvocatePeace: return skill.Value1;
        default: return std::nullopt;
    }
}

// The three elements share one ring, found again by its object name; if that name didn't match,
// each pick would clone another.
CircleMove& ElementalRing() {
    const Ref<Object> ring = Scenes::Find("CircleAttack(Clone)");
    return *(ring ? ring : Templates::Clone("Weapon/CircleAttack"))->Get<CircleMove>();
}

}  // namespace

// Sets bCritical but never clears it, so the caller must pass it in as false. It also isn't a pure
// query: the skill bonus may use up the headshot.
int PCActor::GetAttack(bool& bCritical, Ref<MonsterActor> monster, bool bHeadShot) {
    int attack = SaturatedSum(GetSkillPlueAttack(bHeadShot), GetItemPlusAttack(monster) + Get_Attack());
    if (AttackUp_byRoomEnter) attack = RaisedBy(attack, 0.05f);

    const float criticalChance = StackedSkillValue(a007_CriticalChanceUP_10) +
                                 Table_Player::Instance()->GiftValue(ePlayerSkill::Critical) +
                                 Get_CriticalProbability();
    if (KXUtil::RandomTrue(criticalChance)) {
        bCritical = true;
        return TruncatedProduct(StackedSkillValue(a008_CriticalDamageUP_20) + Get_CriticalValue(), attack);
    }
    // A failed roll still counts as critical while m_bLoopDamegeEffect is up, at a fixed 1.2: 100
    // becomes 120. A successful roll has returned by now, so the two factors don't multiply.
    if (!m_bLoopDamegeEffect) return attack;
    bCritical = true;
    return TruncatedProduct(attack, 1.2f);
}

int PCActor::GetSkillPlueAttack(bool bHeadShot) {
    const int base = Get_SkillUpMaxAttack();
    int bonus = 0;
    for (const eSkill skill : {a004_DamageUP_100, a005_DamageUP_50}) {
        // Levels add up and don't compound: value 0.5, base 100 and level 2 give 100.
        bonus += TruncatedProduct(SkillValue(skill), base, SkillLevel(skill));
    }
    // Holds at the threshold as well as below it: with 0.3, an HP ratio of 0.3 or 0.25 earns the
    // bonus.
    if (const SkillData* fury = HeldSkill(a009_Pury_LowHP); fury && fury->EnchantedValue() >= HpRatio()) {
        bonus += TruncatedProduct(fury->Value2, fury->Level, base);
    }
    bonus += TruncatedProduct(Table_Player::Instance()->GiftValue(ePlayerSkill::Power), base);
    // m_bHeadShot is tested before the chance and set on success, so no second headshot comes
    // until it is cleared elsewhere.
    if (bHeadShot && !m_bHeadShot && SkillTriggers(a024_Headshot)) {
        m_bHeadShot = true;
        bonus = SaturatedSum(bonus, kHeadshotBonus);
    }
    return bonus;
}

int PCActor::GetItemPlusAttack(Ref<MonsterActor> monster) const {
    if (!monster) return 0;
    int bonus = 0;
    for (const eRootEquipType slot : {eRootEquipType::a05_Ring_Left, eRootEquipType::a06_Ring_Right}) {
        const EquipData* ring = Worn(slot);
        // Two rings of the matching type both count.
        if (ring && ring->EquipType == RingAgainst(monster->m_MonsterData.Type)) bonus += ring->Attack;
    }
    // The amulet's 5% applies to the ring bonus alone, not to the whole attack.
    return m_bLoopDamegeEffect && CountWorn(d03_Amulet, eGrade::a02_Rare) ? RaisedBy(bonus, 0.05f) : bonus;
}

// Starts from 1, or Value1 of the skill, and subtracts: a gift of 0.05 and the amulet leave 0.85.
// More than one such amulet still takes off 0.1 once.
float PCActor::Get_AngerRatio() const {
    const SkillData* fast = HeldSkill(a064_FastAnger);
    return (fast ? fast->Value1 : 1) - Table_Player::Instance()->GiftValue(ePlayerSkill::ReductionAnger) -
           (CountWorn(d01_Amulet, eGrade::a02_Rare) ? 0.1f : 0);
}

// Overwrites the stored attack, so repeated calls compound: 100 at ratio 1.5 becomes 150, then
// 225.
void PCActor::ResetAttck(float fAttackRatio) {
    Set_Attack(TruncatedProduct(Get_Attack(), fAttackRatio));
}

// Destroys the shield held before, so she has one at most; null just removes it.
void PCActor::SetShield(Ref<CircleMove> pShield) {
    if (m_pShield) m_pShield->Owner().Destroy();
    m_pShield = pShield;
}

// Must run once per fixed step, since each timer here loses kFixedStep per call.
void PCActor::SkillCheck() {
    m_fResurrectionTime -= Time::kFixedStep;
    if (SkillData* skill = HeldSkill(a015_Iinvincibility)) {
        // Haste is 0 because ApplyLastingEffect has already taken the enchant bonus off fMaxTime1;
        // passing it here would count it twice.
        RunWindow(*skill, Iinvincibility, 0, Owner(), "Effect/ShieldBlue", 0.5f);
    }
    if (SkillData* skill = HeldSkill(a035_DamageResistance)) {
        RunWindow(*skill, IsDamageResistance, skill->EnchantBonus(), Owner(), "Effect/DamageResistance", 1.4f);
    }
    SlowAMonster(a039_MoveDeceleration, &MonsterActor::BuffSpeed, "Effect/AuraChargeBlue");
    SlowAMonster(a040_ThrowDeceleration, &MonsterActor::ThorwBuffSpeed, "Effect/AuraChargeRed");
    BindAMonster();
}

void PCActor::TakeSkill(SkillData& skill) {
    if (const auto share = MaxHpShare(skill)) SetMaxHp(*share, skill.SkillID == a012_MaxHPUP_20Per);
    ApplyLastingEffect(skill);
    // Kept out of ApplyLastingEffect so that RestoreSkills doesn't heal her again.
    if (skill.SkillID == a028_NowHeal)
        SetHp(TruncatedProduct(skill.EnchantedValue(), Get_MaxHP()), true, nullptr, true);
    if (skill.SkillID == a031_Shield) {
        SetShield(Templates::Clone("Effect/ShieldEffect")->Get<CircleMove>());
        m_pShield->SetInfo(skill.OutGameLv + 1, 0.8f, Owner(), 0.22f);
    }
}

void PCActor::ApplyLastingEffect(SkillData& skill) {
    switch (skill.SkillID) {
        case a015_Iinvincibility: skill.fMaxTime1 -= skill.EnchantBonus(); break;
        case a037_BloodRevenge: ResetAttck(skill.Value2); break;
        case a038_AdvocatePeace: ResetAttck(skill.EnchantedValue2()); break;
        case a066_IceCircel: ElementalRing().SetIceInfo(Owner()); break;
        case a067_PoisonCircel: ElementalRing().SetPoisonInfo(Owner()); break;
        case a068_FireCircel: ElementalRing().SetFireInfo(Owner()); break;
        default: break;
    }
}

/// A resumed run starts with skills already held.
void PCActor::RestoreSkills() {
    for (const auto& [id, skill] : UserInfoManager::Instance()->Get_MySkills()) {
        // One pass per level repeats what each pick did. Attack ratios compound, so three picks at
        // 1.5 must give 3.375, which a single pass couldn't.
        for (int pick = 0; pick < skill->Level; ++pick) {
            RaiseMaxHp(MaxHpShare(*skill).value_or(0));
            ApplyLastingEffect(*skill);
        }
    }
}

}  // namespace ql
