/*
 * Takes hits on the heroine, heals her, and keeps her HP, anger, experience and level in step with
 * the save and the display. A hit passes through `SetDamege` in a fixed order: protection, armour
 * charge, evasion, skills, shield, gear, and only then loss of HP, anger, a possible fall and
 * reflection. Healing goes through `HealWithBonuses` and `ChangeHp`. Both ways end in `StoreHp`,
 * which keeps HP between 0 and the maximum. After a fall only `ResetResurrectionTime` brings her
 * back, since `SetHp` gives nothing to a fallen heroine.
 */
#include "actors/Amounts.h"
#include "actors/Effects.h"
#include "actors/SkillValues.h"
#include "actors/heroine/CircleMove.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "data/RunSave.h"
#include "data/tables/Table_Player.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "platform/core/Log.h"
#include "platform/ui/text/Localization.h"
#include "stage/hud/HPSlider.h"
#include "stage/hud/InGameUIMgr.h"
#include "stage/screens/ReincarnationPopup.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eSkill;

// Seconds. This and the next share the timer `m_fResurrectionTime`.
constexpr float kProtectionAfterHit = 0.15f;
constexpr float kProtectionAfterRevive = 4;
// At this level `SetExp` ignores further experience.
constexpr int kLastLevel = 11;

/// The armour and helmet that guard against one kind of hit.
struct Guard {
    eMonsterType kind;
    std::optional<eEquipType> armor;
    std::optional<eEquipType> helmet;
    float epicHelmetEvasion = 0;
};

// A kind without a row, such as `Trap`, gets a guard with no gear and no evasion, so callers need
// no special case.
Guard GuardAgainst(eMonsterType kind) {
    static constexpr Guard kGuards[] = {
        {eMonsterType::Ranged, b01_Armor, c01_Helmet, 0.1f},   {eMonsterType::Melee, b02_Armor, c04_Helmet, 0.1f},
        {eMonsterType::BodyCollsion, b03_Armor, std::nullopt}, {eMonsterType::Boss, std::nullopt, c02_Helmet, 0.05f},
        {eMonsterType::Stop, std::nullopt, c03_Helmet, 0.1f},
    };
    const auto* found = std::ranges::find(kGuards, kind, &Guard::kind);
    return found == std::end(kGuards) ? Guard{kind} : *found;
}

eMonsterType TypeOf(Ref<MonsterActor> monster) {
    return monster ? monster->m_MonsterData.Type : eMonsterType::None;
}

}  // namespace

void PCActor::SetDamege(Hit hit) {
    // Hits dropped here have no effect at all: they charge neither armour nor anger.
    if (Iinvincibility || m_fResurrectionTime > 0) return;
    // Set before the evasion roll, so a dodged or blocked hit also protects her for the next 0.15
    // seconds.
    m_fResurrectionTime = kProtectionAfterHit;
    // A type given by the caller wins; otherwise the attacker's type is used, and without an
    // attacker it stays `None`.
    if (hit.eDamageType == eMonsterType::None) hit.eDamageType = TypeOf(hit.pMob);
    if (ChargeEpicArmor(hit.pMob)) hit.bCritical = true;
    if (KXUtil::RandomTrue(EvasionChance(hit))) {
        Audio::Play({"Dodge"});
        return SetInfo(Localize("Evasion"), {1, 0.92f, 0.016f}, 0.4f);
    }

    // Worked out before the shield is asked, so the blessing can trigger and show its effect on a
    // hit that an orb then takes.
    int damage = DamageAfterSkills(hit);
    if (ShieldAbsorbs()) return Audio::Play({"Block"});
    damage = DamageAfterGear(damage, hit.eDamageType);

    // Stored first, because `HpRatio` below has to read the HP left after the hit.
    StoreHp(SaturatedSum(Get_HP(), -damage));
    Actor::SetDamege({.iDamege = damage, .bCritical = hit.bCritical, .fRatio = HpRatio()});
    Audio::Play(hurtSound_);
    AttachEffect("Effect/Hit/Heroine", Owner(), {.at = {0, 0.4f, 0}});
    BuildAnger(damage);
    // A further hit on a heroine who is already down must not start a second fall and revive
    // offer.
    if (Get_HP() < 1 && !IsDown()) Fall();
    Reflect(hit.pMob, damage);
}

// Adds up all chances into one roll. The skills go by the type of the monster, the gear by the
// type of the hit, so touching a melee monster can count as `Melee` for one and `BodyCollsion` for
// the other.
float PCActor::EvasionChance(const Hit& hit) const {
    float chance = SkillValue(a041_MasterAvoidance) + LowHpValue(a045_Flexibility).value_or(0);
    if (hit.pMob && hit.pMob->m_bBoss) chance += SkillValue(a053_BossDeceitfulPerson);
    if (TypeOf(hit.pMob) == eMonsterType::Melee) chance += SkillValue(a056_ShortRangeMonsterDeceitfulPerson);
    if (TypeOf(hit.pMob) == eMonsterType::Ranged) chance += SkillValue(a059_LongRangeMonsterDeceitfulPerson);

    const Guard guard = GuardAgainst(hit.eDamageType);
    if (guard.helmet && CountWorn(*guard.helmet, eGrade::a04_Epic)) chance += guard.epicHelmetEvasion;
    if (CountWorn(b04_Armor)) chance += 0.05f;
    // Comes on top of the line before: a `b04_Armor` of grade `a02_Rare` gives 0.06 in all.
    if (CountWorn(b04_Armor, eGrade::a02_Rare)) chance += 0.01f;
    return chance;
}

// Each reduction works on the result of the one before. The halving is in whole numbers, so a hit
// of 15 becomes 7.
int PCActor::DamageAfterSkills(const Hit& hit) {
    int damage = IsDamageResistance ? hit.iDamege / 2 : hit.iDamege;
    if (SkillTriggers(a036_BlessingArmor)) {
        AttachEffect("Effect/BlessingArmor", Owner(), {.at = {0, 1.4f, 0}, .life = 2.7f});
        damage = TruncatedProduct(damage, HeldSkill(a036_BlessingArmor)->Value2);
    }
    if (const SkillData* berserker = HeldSkill(a046_Berserker)) damage = TruncatedProduct(damage, berserker->Value1);
    switch (TypeOf(hit.pMob)) {
        case eMonsterType::Boss: return TruncatedProduct(damage, SkillDamping(a061_BossImmunizer));
        case eMonsterType::Melee: return TruncatedProduct(damage, SkillDamping(a062_ShortRangeMonsterImmunizer));
        case eMonsterType::Ranged: return TruncatedProduct(damage, SkillDamping(a063_LongRangeMonsterImmunizer));
        default: return damage;
    }
}

// Uses up one orb for each hit. The hit after the last orb finds none, lets go of the shield and
// goes through.
bool PCActor::ShieldAbsorbs() {
    if (m_pShield && m_pShield->DelObject()) return true;
    SetShield(nullptr);
    return false;
}

// The flat reduction comes first, then each percentage of what is left. A melee hit of 100 against
// a Rare `b02_Armor` and a `c04_Helmet` goes to 90, about 88 and about 84.
int PCActor::DamageAfterGear(int damage, eMonsterType kind) const {
    if (kind == eMonsterType::BodyCollsion) damage -= UserInfoManager::Instance()->Get_UserTotalCollisionDamageDown();
    const Guard guard = GuardAgainst(kind);
    if (guard.armor && CountWorn(*guard.armor)) damage = LoweredBy(damage, 0.1f);
    if (guard.armor && CountWorn(*guard.armor, eGrade::a02_Rare)) damage = LoweredBy(damage, 0.02f);
    if (guard.helmet && CountWorn(*guard.helmet)) damage = LoweredBy(damage, 0.05f);
    if (DamageReduce_byRoomEnter) damage = LoweredBy(damage, 0.1f);
    // The flat reduction can exceed a small hit; a negative result would heal her.
    return std::max(damage, 0);
}

// The one place that writes HP, so the actor, the save and the run's data agree. The slider is
// absent until `ShowBars` has run.
void PCActor::StoreHp(int hp) {
    hp = std::max(std::min(hp, Get_MaxHP()), 0);
    Set_HP(hp);
    KXUtil::Save_PCHP(hp);
    UserInfoManager::Instance()->InGameHP = hp;
    if (m_HPSlider) m_HPSlider->Set(std::to_string(hp));
}

void PCActor::BuildAnger(int damage) {
    // While she is angry, damage does not count towards the next time.
    if (m_bLoopDamegeEffect) return;
    const float ratio = Get_AngerRatio();
    const auto maxHp = static_cast<float>(Get_MaxHP());
    m_fAnger += static_cast<float>(damage);
    // With a ratio of 0.3 and a maximum of 1000, she gets angry once she has lost 300; anything
    // above that is cut off.
    if (m_fAnger >= ratio * maxHp) {
        const SkillData* maintain = HeldSkill(a065_MaintainAnger);
        m_fAnger = ratio * maxHp;
        m_bLoopDamegeEffect = true;
        // Skill, gift and amulets add their seconds separately, one for each `d02_Amulet` of grade
        // `a02_Rare` or better.
        m_fLoopDamegeTime = kAngerTime + (maintain ? maintain->Value1 : 0) +
                            Table_Player::Instance()->GiftValue(ePlayerSkill::AngerMaintenance) +
                            static_cast<float>(CountWorn(d02_Amulet, eGrade::a02_Rare));
        m_goAngerEffect = AttachEffect("Effect/Magic circle 11", Owner(), {.at = {0, 0.15f, 0}});
    }
    InGameUIMgr::Instance()->SetAnger(ratio * (m_fAnger / maxHp));
    UserInfoManager::Instance()->InGameAnger = m_fAnger;
}

// The run stays saved, her HP of 0 with it, until the result has been reported: a game that dies before then offers
// the run again, and she is back at the revive offer.
void PCActor::Fall() {
    m_cAction.ChangeToState(eAction::Die);
    m_HPSlider->Owner().SetActive(false);
    // Leaves 1.25 seconds for the fall to be seen before the popup opens.
    Single::Coroutine()->WaitTime(Bind(this, &PCActor::OfferRevive), 1.25f);
}

void PCActor::OfferRevive() {
    ReincarnationPopup::Instance()->Set(this);
}

void PCActor::Reflect(Ref<MonsterActor> attacker, int damage) {
    if (const SkillData* thorns = HeldSkill(a032_ReflexDamage)) {
        damage = TruncatedProduct(thorns->EnchantedValue(), damage);
        DamageReflex(attacker, damage);
    }
    // Each such ring sends the amount back once more, as a hit of its own.
    for (int rings = CountWorn(e02_Ring, eGrade::a02_Rare); rings > 0; --rings) DamageReflex(attacker, damage);
}

void PCActor::DamageReflex(Ref<MonsterActor> pMob, int iDamege) {
    // Traps have no attacker, so there is nobody to hurt.
    if (pMob) pMob->SetDamege({.iDamege = iDamege});
}

void PCActor::SetTrapDamage(int iDamege) {
    if (m_fTrapDamageCheckTime > 0) return;
    // Starts before the hit is judged, so a dodged trap also keeps the others away for a second.
    m_fTrapDamageCheckTime = 1;
    SetDamege(
        {.iDamege = TruncatedProduct(iDamege, SkillDamping(a049_TrapResearcher)), .eDamageType = eMonsterType::Trap});
}

// The pick-up is used up and heard even when she is down and gains nothing.
void PCActor::SetHp(int iHp, bool _passive, Ref<Object> goHp, bool bHPUpSkill) {
    if (goHp) {
        goHp->Destroy(1);
        Audio::Play({"GetHeart"});
    }
    if (!IsDown()) ChangeHp(HealWithBonuses(iHp, _passive, bHPUpSkill));
}

// The flat bonuses come first, so the factors raise them too. Two rings compound: 100 becomes 110,
// then 121. The low-HP skill looks at her HP before this heal.
int PCActor::HealWithBonuses(int amount, bool passive, bool healSkill) const {
    if (passive) amount += UserInfoManager::Instance()->Get_UserTotalHealRate();
    if (healSkill) amount += Truncate(StackedSkillValue(a013_HealUP));
    if (const auto factor = LowHpValue(a042_Decency)) amount = TruncatedProduct(amount, *factor);
    for (int rings = CountWorn(e03_Ring, eGrade::a02_Rare); rings > 0; --rings) amount = RaisedBy(amount, 0.1f);
    return amount;
}

void PCActor::ChangeHp(int amount) {
    ShowHpChange(amount);
    // Only a hit kills: at 0 HP she could neither move nor fall.
    StoreHp(std::max(SaturatedSum(Get_HP(), amount), 1));
    if (m_HPSlider) m_HPSlider->Set(HpRatio());
}

void PCActor::SetMaxHp(float fHpRatio, bool heal) {
    const int change = RaiseMaxHp(fHpRatio);
    // A loss always lowers HP as well, a gain only when `heal` is set. The call is made even with
    // 0, so that the slider shows the new ratio.
    SetHp(change <= 0 || heal ? change : 0, false, nullptr, true);
}

// The share is of her starting maximum: from 1000, two raises of 0.2 give 1400, not 1440. The
// maximum stays at least 1, which also keeps `HpRatio` from dividing by zero.
int PCActor::RaiseMaxHp(float share) {
    const int change = TruncatedProduct(Get_SkillUpMaxHP(), share);
    Set_MaxHP(std::max(Get_MaxHP() + change, 1));
    return change;
}

void PCActor::ResetResurrectionTime() {
    m_arrWeapon.at(static_cast<size_t>(m_eWeapon))->Parent()->SetLocalRotation({});
    Log::Info("부활 Max HP : {}", Get_MaxHP());
    // Calls `ChangeHp` directly, because she is still in `Die` and `SetHp` would refuse.
    ChangeHp(HealWithBonuses(Get_MaxHP() > 0 ? Get_MaxHP() : 2000, false, true));
    m_HPSlider->Owner().SetActive(true);
    // The pink shield below is destroyed after the same time, so it shows how long she is
    // protected.
    m_fResurrectionTime = kProtectionAfterRevive;
    m_cAction.ChangeToState(eAction::Idle);
    KXUtil::Get_Clone("PC/ShieldPink", Owner(), {0, 0.5f, 0}, Vec3(0.5f))->Destroy(kProtectionAfterRevive);
}

void PCActor::SetExp(int iExp) {
    if (LV >= kLastLevel) return;
    if (GradeIn(eRootEquipType::a04_Amulet) >= eGrade::a04_Epic) iExp = RaisedBy(iExp, 0.05f);
    Set_Exp(Get_Exp() + iExp);
    // Levelling comes before the saving and the display, so both get the new level and the
    // experience left over.
    if (Get_Exp() >= Get_MaxExp()) LevelUp();

    UserInfoManager::Instance()->InGameLv = LV;
    UserInfoManager::Instance()->InGameExp = Get_Exp();
    InGameUIMgr::Instance()->SetExp(static_cast<float>(Get_Exp()) / static_cast<float>(Get_MaxExp()), LV);
}

void PCActor::LevelUp() {
    InGameUIMgr::Instance()->AddSkillCount();
    ++LV;
    SetHp(UserInfoManager::Instance()->Get_UserTotalHealPerLevel() + 100, false, nullptr, true);
    // What exceeds the maximum carries over: 130 of 100 leaves 30 for the next level.
    Set_Exp(Get_Exp() - Get_MaxExp());
    KXUtil::Get_Clone("Effect/BeamupCylinderBlue", Owner())->Destroy(1);
    SetInfo(Localize("LevelUp"), {0, 1, 1}, 0.5f);
}

float PCActor::HpRatio() const {
    return static_cast<float>(Get_HP()) / static_cast<float>(Get_MaxHP());
}

std::optional<float> PCActor::LowHpValue(eSkill skill) const {
    const SkillData* held = HeldSkill(skill);
    // The limit itself counts: with a first value of 0.3 and a maximum of 1000, the skill works at
    // 300 HP but not at 301.
    if (!held || static_cast<float>(Get_HP()) > held->Value1 * static_cast<float>(Get_MaxHP())) return std::nullopt;
    return held->Value2;
}

}  // namespace ql
