/*
 * Counts hits taken and volleys fired, and releases a special attack of the armour or weapon when
 * a count runs out. `SetDamege` drives the armour count through `ChargeEpicArmor`, and
 * `Check_WeaponEpicOption` the weapon count. Both counters are refilled before the shots go out.
 * The weapon model picks the pattern: bow and long sword fire one piercing shot at once, while the
 * others spread many shots over time with timers that call the small `FireEpic` methods.
 */
#include "actors/Amounts.h"
#include "actors/heroine/PCActor.h"
#include "actors/weapons/WeaponActor.h"
#include "framework/KXCoroutineSGT.h"
#include "framework/KXMath.h"
#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "stage/hud/HPSlider.h"

namespace ql {

void PCActor::ResetEpicArmor() {
    // The number of hits that charge the armour: 5 below `a05_PerfectEpic`, 4 from that grade on.
    Set_EpicAmorSkillCount(GradeIn(eRootEquipType::a02_Armor) < eGrade::a05_PerfectEpic ? 5 : 4);
}

// Comes before the evasion roll in `SetDamege`, so dodged and shielded hits charge the armour too.
// At grade `a04_Epic` four hits only count down, and the fifth fires.
bool PCActor::ChargeEpicArmor(Ref<MonsterActor> attacker) {
    if (GradeIn(eRootEquipType::a02_Armor) < eGrade::a04_Epic) return false;
    Set_EpicAmorSkillCount(Get_EpicAmorSkillCount() - 1);
    m_HPSlider->Set_EpicAmorCount(Get_EpicAmorSkillCount());
    if (Get_EpicAmorSkillCount() > 0) return false;

    ResetEpicArmor();
    bool critical = false;
    // One roll serves all four beams: they share half of a single attack value, and the critical
    // flag goes back to the caller.
    const int attack = TruncatedProduct(GetAttack(critical, attacker, false), 0.5f);
    for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
        const Vec3 direction = Yawed(Owner().Forward(), angle);
        // Beams start 0.8 from her in their own direction, at a fixed height of 1.
        Fire(eWeapon::Laserbeam4, {.vPos = WithY(GetPosition() + direction * 0.8f, 1),
                                   .vDirection = direction,
                                   .qvAction = m_cAction,
                                   .pTargetMob = attacker,
                                   .iAttack = attack});
    }
    return critical;
}

void PCActor::Check_WeaponEpicOption() {
    const EquipData* weapon = Worn(eRootEquipType::a01_Weapon);
    // An empty weapon slot has no count to run down.
    if (!weapon) return;
    Set_EpicSkillCount(Get_EpicSkillCount() - 1);
    m_HPSlider->Set_EpicWeaponCount(Get_EpicSkillCount());
    if (Get_EpicSkillCount() > 0) return;
    Set_EpicSkillCount(weapon);
    FireEpicAttack();
}

// Returns only the number; whether the roll was critical is dropped.
int PCActor::EpicAttack(Ref<MonsterActor> target, float share) {
    bool critical = false;
    return TruncatedProduct(GetAttack(critical, target, false), share);
}

void PCActor::FireEpicAttack() {
    const Ref<MonsterActor> target = ChooseTarget();
    const Vec3 bone = GetCrateBone().Position();
    const Vec3 forward = Owner().Forward();
    KXCoroutineSGT& timers = *Single::Coroutine();

    switch (m_eWeapon) {
        case eWeaponModel::Bow:
            // The bone is 0.5 in front of her, so going back 1.2 starts the arrow 0.7 behind her.
            Fire(eWeapon::ArrowSkill, {.vPos = bone - forward * 1.2f,
                                       .qRotate = Tilted(forward),
                                       .vDirection = forward,
                                       .qvAction = m_cAction,
                                       .fSpeed = 20,
                                       .pTargetMob = target,
                                       .iReboundWallCount = 15,
                                       .iPassThroughShot = 100,
                                       .iAttack = EpicAttack(target, 0.35f)});
            break;
        case eWeaponModel::LSword:
            // Starts 1.5 in front of her, as the bone is already 0.5 ahead.
            Fire(eWeapon::LSword2, {.vPos = bone + forward,
                                    .qRotate = Tilted(forward),
                                    .vDirection = forward,
                                    .qvAction = m_cAction,
                                    .fSpeed = 5,
                                    .pTargetMob = target,
                                    .iPassThroughShot = 100,
                                    .iAttack = EpicAttack(target, 0.8f)});
            break;
        case eWeaponModel::Spear:
            // Ten spears leave between 0 and 0.9 seconds from now. Each picks its target,
            // direction and damage when it leaves, so they follow her turns and changes of target.
            for (int i = 0; i < 10; ++i) timers.WaitTime(Bind(this, &PCActor::FireEpicSpear, i), 0.1f * i);
            break;
        case eWeaponModel::Dagger:
            // The attack is rolled once, so all 60 daggers carry the same damage; the last falls
            // after 2.95 seconds.
            for (int i = 0, attack = EpicAttack(target, 0.5f); i < 60; ++i) {
                timers.WaitTime(Bind(this, &PCActor::FireEpicDagger, attack), 0.05f * i);
            }
            break;
        case eWeaponModel::Wand:
            // Fifteen shots at steps of 24 degrees make one full circle in 0.7 seconds, again with
            // a single roll.
            for (int i = 0, attack = EpicAttack(target, 0.5f); i < 15; ++i) {
                timers.WaitTime(Bind(this, &PCActor::FireEpicWand, i, attack), 0.05f * i);
            }
            break;
    }
}

void PCActor::FireEpicSpear(int index) {
    constexpr std::array kAngles{-140.f, -100.f, 100.f, 140.f};
    const Ref<MonsterActor> target = ChooseTarget();
    // The room may have run out of targets since the timers were set; such a spear is left out.
    if (!target) return;
    // The index wraps round the four angles, so spears 0, 4 and 8 share -140 degrees.
    const Vec3 direction = Yawed(Owner().Forward(), kAngles.at(index % kAngles.size()));
    Fire(eWeapon::SpearSkill, {.vPos = WithY(GetCrateBone().Position() - Owner().Forward() * 1.2f, 1),
                               .qRotate = Tilted(direction),
                               .vDirection = direction,
                               .qvAction = m_cAction,
                               .fSpeed = 13,
                               .bHomming = true,
                               .pTargetMob = target,
                               .iAttack = EpicAttack(target, 0.2f),
                               .fHomming = 15});
}

void PCActor::FireEpicDagger(int attack) {
    // Daggers come down around where she is at that moment, not where the attack began. Their path
    // drops 45 for every 10 along x, so a fall of 50 drifts about 11.
    Fire(eWeapon::DaggerSkill, {.vPos = WithY(GetPosition(), 0) + KXUtil::RandomVector_Exception_y(-20, 0, 50, -10, 10),
                                .vDirection = Normalized(Vec3(10, -45, 0)),
                                .qvAction = m_cAction,
                                .fSpeed = KXUtil::RandomRange(50.f, 55.f),
                                .iAttack = attack});
}

void PCActor::FireEpicWand(int index, int attack) {
    Fire(eWeapon::Wand, {.vPos = WithY(GetPosition(), 0.5f),
                         .vDirection = Yawed(kForward, 24.f * index),
                         .qvAction = m_cAction,
                         .fSpeed = 25,
                         .iAttack = attack});
}

}  // namespace ql
