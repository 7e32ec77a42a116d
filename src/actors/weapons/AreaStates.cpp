/*
 * Tests in fixed steps who stands in a lane, a circle or a cone at the weapon, and hurts them
 * through SetDamege. The three states share the weapon's m_bOneCollsionCheck: they do nothing once
 * it is down, and a hit lowers it. The loops over monsters run on after that, so one step hits
 * everybody inside, and later steps hit nobody.
 */
#include "actors/weapons/AreaStates.h"

#include "actors/Amounts.h"
#include "actors/SkillValues.h"
#include "actors/heroine/PCActor.h"
#include "actors/monster/MonsterActor.h"
#include "framework/KXMath.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "stage/MonsterInfo.h"

namespace ql {
namespace {

/// A list of its own, since hitting them may change the room's.
std::vector<Ref<MonsterActor>> FightingMonsters() {
    std::vector<Ref<MonsterActor>> monsters;
    if (const Ref<MonsterInfo> room = MonsterInfo::Instance()) {
        for (const auto& [id, monster] : room->Get_MonsterList()) {
            if (monster->Owner().IsActive() && monster->IsFighting()) monsters.push_back(monster);
        }
    }
    return monsters;
}

/// Each epic armour's burst does triple damage to one type of monster.
bool IsArmorsPrey(const PCActor& heroine, const MonsterActor& monster) {
    const auto wears = [&](eEquipType armor) { return heroine.CountWorn(armor, eGrade::a04_Epic) > 0; };
    switch (monster.m_MonsterData.Type) {
        case eMonsterType::Ranged: return wears(eEquipType::b01_Armor);
        case eMonsterType::Melee: return wears(eEquipType::b02_Armor);
        case eMonsterType::Boss: return wears(eEquipType::b03_Armor);
        case eMonsterType::Stop: return wears(eEquipType::b04_Armor);
        default: return false;
    }
}

// The caller must have checked that m_pPCActor is set.
void HurtHeroine(WeaponActor& weapon) {
    weapon.m_bOneCollsionCheck = false;
    weapon.m_pPCActor->SetDamege({.iDamege = weapon.GetMobAttack(), .pMob = weapon.GetMobActor()});
}

}  // namespace

bool BoxCollsionAction::Contains(const Actor& actor) const {
    // Turning the offset by the angle from the weapon's forward to kForward brings it into the
    // weapon's own frame, where z runs along the lane and x across it.
    const float heading = Single::Physics()->GetAngleToPosition(weapon_.Owner().Forward(), kForward, true);
    const Vec3 local = Yawed(actor.GetPosition() - weapon_.GetPosition(), heading);
    // With fX 0.5 and fZ 4.5, somebody 4 ahead and 0.4 aside is inside, while 4.5 ahead or 0.5
    // aside is out. Height is not tested.
    return local.z >= 0 && local.z < options_.fZ && std::abs(local.x) < options_.fX;
}

void BoxCollsionAction::OnFixedUpdate(eAction) {
    if (!weapon_.m_bOneCollsionCheck || !weapon_.m_pPCActor) return;
    PCActor& heroine = *weapon_.m_pPCActor;
    if (weapon_.IsHostile()) {
        if (weapon_.GetMobActor() && Contains(heroine)) HurtHeroine(weapon_);
        return;
    }
    for (const Ref<MonsterActor> monster : FightingMonsters()) {
        if (!Contains(*monster)) continue;
        weapon_.m_bOneCollsionCheck = false;
        Hit hit{.iDamege = weapon_.m_iAttack};
        // Without a fixed damage, the heroine's attack is asked for anew for each monster.
        if (hit.iDamege == 0) hit.iDamege = heroine.GetAttack(hit.bCritical, monster, false);
        // The bonus applies to a fixed damage too: 40 becomes 120.
        if (IsArmorsPrey(heroine, *monster)) hit.iDamege = TruncatedProduct(hit.iDamege, 3);
        monster->SetDamege(hit);
    }
}

void NowCollsionAction::OnFixedUpdate(eAction) {
    constexpr float kRadius = 1.5f;
    if (!weapon_.m_bOneCollsionCheck || !weapon_.m_pPCActor) return;
    for (const Ref<MonsterActor> monster : FightingMonsters()) {
        // A monster exactly 1.5 away is still hit.
        if (glm::distance(monster->GetPosition(), weapon_.GetPosition()) > kRadius) continue;
        weapon_.m_bOneCollsionCheck = false;
        Hit hit{.pMob = weapon_.GetMobActor()};
        const int attack = weapon_.m_pPCActor->GetAttack(hit.bCritical, monster, false);
        // The skill's value is a factor on her attack: 0.5 with 41 gives 20, as the fraction is
        // dropped.
        hit.iDamege = TruncatedProduct(SkillValue(eSkill::a010_A_Suicidal_Explosion), attack);
        monster->SetDamege(hit);
    }
}

void AngleNowCollsionAction::OnFixedUpdate(eAction) {
    if (!weapon_.m_bOneCollsionCheck || !weapon_.m_pPCActor) return;
    const Vec3 toHeroine = weapon_.m_pPCActor->GetPosition() - weapon_.GetPosition();
    const float angle = Single::Physics()->GetAngleToPosition(toHeroine, weapon_.Owner().Forward(), true);
    // The absolute value covers both sides: with fAngle 22.5, she is inside at 20 degrees to the
    // left or right, and outside at 23.
    if (std::abs(angle) <= options_.fAngle && glm::length(toHeroine) <= options_.fLen) HurtHeroine(weapon_);
}

}  // namespace ql
