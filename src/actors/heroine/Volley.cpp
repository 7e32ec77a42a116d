/*
 * Builds one attack's projectiles from a single shared Shot. The constructor fixes the start
 * point, heading, speed and skill effects once; Loose then sends the forward block followed by the
 * back, slant and side fans. Each projectile passes through LooseOne, which rewrites only the
 * position, rotation and direction, so other changes to shot_ carry over to later projectiles.
 */
#include "actors/heroine/Volley.h"

#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "actors/heroine/WeaponStyle.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXMath.h"

namespace ql {
namespace {

using enum eSkill;

// The boss flag and the type are tested apart, so a flagged boss of type Melee earns both bonuses.
// No target earns none.
float HunterBonus(Ref<MonsterActor> target) {
    if (!target) return 0;
    const eMonsterType type = target->m_MonsterData.Type;
    return (target->m_bBoss ? SkillValue(a054_BossHunter) : 0) +
           (type == eMonsterType::Melee ? SkillValue(a057_ShortRangeMonsterHunter) : 0) +
           (type == eMonsterType::Ranged ? SkillValue(a060_LongRangeMonsterHunter) : 0);
}

float ProjectileSpeed(const PCActor& heroine, Ref<MonsterActor> target) {
    const bool angryAmulet = heroine.m_bLoopDamegeEffect && heroine.CountWorn(eEquipType::d04_Amulet, eGrade::a02_Rare);
    return StyleOf(heroine.m_eWeapon).projectileSpeed + heroine.LowHpValue(a044_FitOfRage).value_or(0) +
           HunterBonus(target) + StackedSkillValue(a027_WeaponSpeedUp) +
           (heroine.Get_ArrowSpeedUp_byRoomEnter() ? 0.05f : 0) +
           UserInfoManager::Instance()->Get_UserTotalArrowSpeed() + (angryAmulet ? 0.1f : 0);
}

/// How often a skill lets a projectile go on: once, and once more for each enchant level.
int Repeats(eSkill skill) {
    const SkillData* held = HeldSkill(skill);
    return held ? held->OutGameLv + 1 : 0;
}

// In a single row of several, all are TwoShot. With more rows the tag goes by place: Multi, then
// TwoShot, then Normal.
eArrowType ForwardTag(int rows, int perRow, int place) {
    if (rows == 1) return perRow == 1 ? eArrowType::Normal : eArrowType::TwoShot;
    return place == 0 ? eArrowType::Multi : place == 1 ? eArrowType::TwoShot : eArrowType::Normal;
}

}  // namespace

// Homing is rolled once, so the whole volley homes or none of it does. Holding the wall rebound
// turns passing through off.
Volley::Volley(PCActor& heroine, Ref<MonsterActor> target)
    : heroine_(heroine),
      bone_(heroine.GetCrateBone().Position()),
      forward_(heroine.Owner().Forward()),
      shot_{.qvAction = heroine.m_cAction,
            .fSpeed = ProjectileSpeed(heroine, target),
            .bHomming = SkillTriggers(a026_Homming),
            .pTargetMob = target,
            .iReboundCount = Repeats(a016_Rebound),
            .iReboundWallCount = Repeats(a017_Rebound_Wall),
            .iPassThroughShot = HeldSkill(a017_Rebound_Wall) ? 0 : Repeats(a030_PassThrough)} {}

// Bonuses only; the weapon's own attackClipSpeed isn't included.
float Volley::ClipSpeedBonus(const PCActor& heroine, Ref<MonsterActor> target) {
    return StackedSkillValue(a006_AttackSpeedUP_20Per) + heroine.LowHpValue(a043_Rage).value_or(0) +
           HunterBonus(target) + UserInfoManager::Instance()->Get_UserTotalAttackSpeed() +
           (heroine.Get_AttackSpeedUp_byRoomEnter() ? 0.05f : 0);
}

void Volley::Loose() {
    LooseForward();
    LooseFan(a020_BackShot, eArrowType::Back, {180});
    LooseFan(a018_Slantshot, eArrowType::Slant, {45, -45});
    LooseFan(a019_SideShot, eArrowType::Side, {90, -90});
}

void Volley::LooseForward() {
    const int rows = SkillLevel(a001_Multishot) + 1;
    const int perRow = SkillLevel(a002_Twoshot) + 1;
    const Vec3 right = Yawed(forward_, 90);
    const Vec3 first = rows > 1 ? bone_ - right * 0.45f : bone_;
    for (int row = 0; row < rows; ++row) {
        for (int place = 0; place < perRow; ++place) {
            // Only the first projectile may rebound between monsters. The zero stays in shot_, so
            // the fans lose the rebound too, unless the forward block was a single projectile.
            if (row > 0 || place > 0) shot_.iReboundCount = 0;
            // Places stand 1.5 apart along the flight, rows 0.9 / rows apart sideways.
            LooseOne(first + forward_ * (1.5f * place) + right * (0.9f / rows * row), forward_,
                     ForwardTag(rows, perRow, place));
        }
    }
}

void Volley::LooseFan(eSkill skill, eArrowType tag, std::initializer_list<float> angles) {
    // Each level adds one projectile per angle, a unit further out: side shots at level 2 send
    // four, starting at 0 and 1 on either side. Level 0 sends none.
    for (int place = 0; place < SkillLevel(skill); ++place) {
        for (const float angle : angles) {
            const Vec3 direction = Yawed(forward_, angle);
            LooseOne(bone_ + direction * static_cast<float>(place), direction, tag);
        }
    }
}

void Volley::LooseOne(Vec3 start, Vec3 direction, eArrowType tag) {
    const WeaponStyle& style = StyleOf(heroine_.m_eWeapon);
    shot_.vPos = start;
    // The pitch turns only the model; the flight direction stays untilted.
    shot_.qRotate = Tilted(direction, style.pitch);
    shot_.vDirection = direction;
    Fire(style.projectile, shot_)->SetArrowTyep(tag);
}

}  // namespace ql
