#pragma once

#include "actors/Actor.h"
#include "actors/heroine/PCAction.h"
#include "actors/heroine/PC_Controller.h"
#include "platform/audio/Audio.h"

namespace ql {

class CircleMove;
struct RayHit;
struct SkillData;

/// The heroine, in a run or posing in the lobby. Her set-up and movement are in PCActor.cpp, all that changes her HP
/// and level in PCActorHealth.cpp, her skills and attack value in PCActorSkills.cpp, and the special attacks of her
/// gear in PCActorEpic.cpp.
class PCActor : public Actor {
public:
    void Describe(Members& members) override;

    /// Puts on what is equipped now.
    void ChangeWeapon();
    /// From the next `ChangeWeapon` on, she holds nothing.
    void AllOffWeapon() { bAllOffWeapon = true; }
    PC_Controller& GetController() { return m_PcController; }
    PCAction& GetAction() { return m_cAction; }
    /// Where her shots start.
    Object& GetCrateBone();
    /// How many of her slots hold that type of item, at that grade or better.
    int CountWorn(eEquipType type, eGrade atLeast = eGrade::None) const;
    /// `None` for an empty slot.
    eGrade GradeIn(eRootEquipType slot) const;

    /// Always tests for walls, and slides along them.
    Vec3 SetPosition(Vec3 vPos, bool bRotate, bool bCollsion) override;
    void StartDust();
    void StopDust();
    /// The room is clear: nothing hurts her until she has left it.
    void ResetInfo();
    /// Gives her amulet's buff for the first seconds of a room.
    void Set_RoomEnter();

    void SetDamege(Hit hit) override;
    /// Traps hurt at most once a second.
    void SetTrapDamage(int iDamege);
    static void DamageReflex(Ref<MonsterActor> pMob, int iDamege);
    /// Changes her HP by `iHp`, with the bonuses asked for; a fallen heroine gets nothing. `goHp` is the pick-up.
    void SetHp(int iHp, bool _passive, Ref<Object> goHp, bool bHPUpSkill);
    /// Changes her maximum by a share of the one that she started with.
    void SetMaxHp(float fHpRatio, bool heal);
    /// Revives her.
    void ResetResurrectionTime();
    void SetExp(int iExp);
    bool IsDown() const { return m_cAction.m_eStateID == eAction::Die; }
    float HpRatio() const;
    /// The second value of a skill that works once her HP has fallen to the share in its first; else nothing.
    std::optional<float> LowHpValue(eSkill skill) const;

    /// The damage of one hit on `monster`. Sets `bCritical`, and never clears it.
    int GetAttack(bool& bCritical, Ref<MonsterActor> monster, bool bHeadShot);
    int GetSkillPlueAttack(bool bHeadShot);
    int GetItemPlusAttack(Ref<MonsterActor> monster) const;
    /// The share of her maximum HP that she must lose to get angry.
    float Get_AngerRatio() const;
    void ResetAttck(float fAttackRatio);
    /// Takes the place of any earlier shield.
    void SetShield(Ref<CircleMove> pShield);
    /// Does what a skill does at the moment it is picked.
    void TakeSkill(SkillData& skill);
    bool Get_ArrowSpeedUp_byRoomEnter() const { return ArrowSpeedUp_byRoomEnter; }
    bool Get_AttackSpeedUp_byRoomEnter() const { return AttackSpeedUp_byRoomEnter; }
    /// Counts one volley towards the weapon's special attack.
    void Check_WeaponEpicOption();

    PCAction m_cAction;
    Ref<Animation> m_ani;
    Ref<Object> m_trArrowCrateBone;
    Ref<Object> m_trArrowCrateBoneR;
    bool Iinvincibility = false;
    bool IsDamageResistance = false;
    std::vector<Ref<Object>> m_arrWeapon;
    eWeaponModel m_eWeapon = eWeaponModel::Bow;
    /// Whether she looks for targets.
    bool m_bTatget = true;
    bool SlowMove = false;
    Ref<CircleMove> m_pShield;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;
    void ShowBars();
    void Dust();
    void StepSound();
    void SetOff(const RayHit& touched);
    void LeaveRoom();
    void Teleport(const RayHit& gate);
    void SetInvincible(bool invincible) { Iinvincibility = invincible; }
    void ResumeTargeting() { m_bTatget = true; }
    Routine EndRoomBuffs();
    const EquipData* Worn(eRootEquipType slot) const;

    float EvasionChance(const Hit& hit) const;
    int DamageAfterSkills(const Hit& hit);
    bool ShieldAbsorbs();
    int DamageAfterGear(int damage, eMonsterType kind) const;
    void StoreHp(int hp);
    void ChangeHp(int amount);
    int HealWithBonuses(int amount, bool passive, bool healSkill) const;
    void BuildAnger(int damage);
    void Fall();
    void OfferRevive();
    void Reflect(Ref<MonsterActor> attacker, int damage);
    void LevelUp();

    void SkillCheck();
    void RestoreSkills();
    void ApplyLastingEffect(SkillData& skill);
    int RaiseMaxHp(float share);

    void ResetEpicArmor();
    /// True when the burst fired as a critical hit.
    bool ChargeEpicArmor(Ref<MonsterActor> attacker);
    void FireEpicAttack();
    void FireEpicSpear(int index);
    void FireEpicDagger(int attack);
    void FireEpicWand(int index, int attack);
    int EpicAttack(Ref<MonsterActor> target, float share);
    Ref<MonsterActor> ChooseTarget() const;

    PC_Controller m_PcController;
    float m_fTrapDamageCheckTime = 0;
    /// Time left in which hits are ignored.
    float m_fResurrectionTime = 0;
    bool bAllOffWeapon = false;
    Ref<Object> GuidPoint;
    bool bDust = false;
    /// This room has had its headshot.
    bool m_bHeadShot = false;
    /// Null for an empty slot.
    std::map<eRootEquipType, std::shared_ptr<EquipData>> dic_equipdata;
    bool AttackUp_byRoomEnter = false;
    bool AttackSpeedUp_byRoomEnter = false;
    bool ArrowSpeedUp_byRoomEnter = false;
    bool DamageReduce_byRoomEnter = false;
    bool inRun_ = false;
    SoundClip hurtSound_;
};

/// The heroine whose body that collider is; empty for any other.
Ref<PCActor> HeroineOf(const Collider& collider);

}  // namespace ql
