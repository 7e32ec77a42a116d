#pragma once

#include "actors/Actor.h"
#include "actors/monster/MonsterAction.h"
#include "data/records/MonsterData.h"
#include "platform/animation/Keyframes.h"

namespace ql {

class LaserLine;
class PCActor;

/// A monster or boss. Its set-up and movement are in MonsterActor.cpp, its damage and ailments in
/// MonsterActorHealth.cpp, and its aim lines in MonsterActorAim.cpp.
class MonsterActor : public Actor {
public:
    /// The aim lines that a kind shows before a shot.
    struct GuidInfo {
        Vec3 vGuidStartPos{0, 0.5f, 0};
        /// Degrees off the monster's forward, one for each segment; none for no line.
        std::vector<int> arr;
        /// Each further segment is the one before, bounced off the wall that it meets.
        bool IsReboundWall = false;
        /// The widths at the start and at the end.
        Vec2 vSize{0.1f, 0.1f};
        /// Whether it stops at walls, and at inner ones too.
        bool IsCollsion = true;
        bool IsIncollsion = true;
    };

    void Describe(Members& members) override;

    /// `None` until it has started.
    eAction State() const { return m_cAction ? m_cAction->m_eStateID : eAction::None; }
    /// Neither dead nor dying.
    bool IsFighting() const { return m_MonsterData.HP > 0 && State() != eAction::Die; }
    bool IsKind(std::initializer_list<eMonster> kinds) const;
    MonsterAction* GetAction() const { return m_cAction.get(); }
    void SetSeqID(int iSeqID, int iExp);
    void setDamageDirection(Vec3 direction) { m_vDamageDirection = direction; }
    /// Leaves the room at the moment it dies.
    bool NowDie() const { return IsKind({eMonster::Box, eMonster::Coffin, eMonster::CoffinBoss}); }
    bool IsIdleRotate() const { return !NowDie(); }
    /// Flies over inner walls.
    bool IsInCollsionPass() const { return m_eMonster == eMonster::Griffin; }
    bool IsAttackCancelSkillPass() const { return State() >= eAction::FlyStart && State() <= eAction::ComeBackFly; }

    /// Moves by `vPos` times `BuffSpeed`.
    Vec3 SetPosition(Vec3 vPos, bool bRotate, bool bCollsion) override;
    Vec3 Get_HPUIPosition() const;
    void Delete_HPSlider();
    void ToggleTrail(bool bVisible);

    /// Shows the aim lines of the attack `_eAction`, or hides them.
    void ToggleThrowLine(bool bOn, eAction _eAction);
    GuidInfo GetThrowLineAngle(eAction _eAction) const;
    void DelThowLine();
    /// Puts away the aim lines and hit boxes of an attack that won't be finished.
    void BreakOffAttack();

    void SetDamege(Hit hit) override;
    /// A plain loss of HP, which nothing changes.
    void Set_Damage(int iDamage);
    /// Heals.
    void SetHP(int iHP);
    /// Whether a hit makes it flinch. One that is hit too often strikes back instead.
    bool IsCollision();
    /// `bArrow` tells an arrow from an orb, whose skill then sets the damage.
    void SetFire(bool bArrow);
    void SetPoison(bool bArrow);
    void SetIce(eSkill _eSkill);
    float HpRatio() const;

    std::unique_ptr<MonsterAction> m_cAction;
    Ref<Animation> m_ani;
    eMonster m_eMonster{};
    Vec3 m_vDamageDirection;
    /// Whether a hit may make it flinch; attacks clear it.
    bool m_bIsCollision = false;
    int MonsterTableID = 0;
    MonsterData m_MonsterData;
    Ref<Object> m_trArrowCrateBone;
    bool m_bBoss = false;
    int m_iExp = 0;
    int m_iSeqID = 0;
    /// When this runs out, `BuffSpeed` goes back to 1.
    float BindTime = 10;
    /// Factors on the speed of its moves and of its shots.
    float BuffSpeed = 1;
    float ThorwBuffSpeed = 1;
    Ref<PCActor> m_pPCActor;
    /// The height of its jumps.
    Curve m_AniCurve;
    /// Whether it drops loot; summoned monsters don't.
    bool Spoil = true;
    std::vector<Ref<LaserLine>> m_listGuidEffect;
    bool Defence = false;
    Vec3 vThrowDirection;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroyed() override;
    void Grow();
    void AimSegment(const GuidInfo& lines, int index);

    int DamageAfterSkills(int damage) const;
    void LoseHp(Hit hit);
    void PcBodyAttackChcek();
    void FireDamage();
    void PoisonDamage();
    /// One tick of a burn or poison; false when it is over.
    bool Suffer(int& ticksLeft, eSkill skill, const char* textColor);
    void ResetIce();

    float m_fPcBodyAttckTime = 0;
    int m_iFireCount = 0;
    int m_iPoisonCount = 0;
    Ref<Object> m_goThrowLine;
    /// Hits until it strikes back, and the time until the next one counts.
    int iForceAttackCount = 4;
    float m_fResurrectionTime = 0;
    Ref<Object> m_goTrail;
    Ref<Object> goFire;
    Ref<Object> goPoison;
    Ref<Object> frost_;
    bool bFireArrow = true;
    bool bPoisonArrow = true;
};

}  // namespace ql
