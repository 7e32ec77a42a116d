#pragma once

#include "actors/Actor.h"
#include "actors/weapons/Shot.h"
#include "actors/weapons/WeaponAction.h"
#include "actors/weapons/WeaponRules.h"
#include "platform/animation/Keyframes.h"
#include "platform/physics/Physics.h"

namespace ql {

class PCActor;
class ShotLook;

/// One of the heroine's shots meeting a monster.
struct MonsterCollsionInfo {
    Ref<MonsterActor> hit;
    /// Rebounds or pass-throughs used, and wall bounces made, before this hit.
    int iRebound = 0;
    int iWallReBound = 0;
    /// Whether the shot flies on.
    bool bRebound = false;
    int m_iAttack = 0;
    bool bFire = false;
    bool bIce = false;
    bool bPoison = false;
};

/// A pooled projectile or hit object. It moves, finds what it meets, and leaves the outcome to its live state.
class WeaponActor : public Actor {
public:
    void Describe(Members& members) override;

    void SetStartPosition(const Shot& shot);
    void SetFlyTime(float fFlyTime, float fStartYPos, float fMaxY);
    /// Hides it after `fTime`, and disarms it after `fNotCollsion` unless that is -1; both on the wall clock.
    void WaitTimeOff(float fTime, float fNotCollsion = -1);
    void Hide() { Owner().SetActive(false); }
    /// One step of flight.
    void SetDirctionMovePosition(float fSpeedRatio, float fHommingRatio);
    /// Moves by `vPos`, unless it meets someone, the ground or a wall.
    void SetPosition(Vec3 vPos);
    using Actor::SetPosition;

    /// Whether a monster shot it, whether or not that one still exists.
    bool IsHostile() const { return hostile_; }
    Ref<MonsterActor> GetMobActor() const;
    int GetMobAttack() const;
    WeaponAction* GetAction() const { return m_cAction.get(); }
    void SetArrowTyep(eArrowType type) { m_eArrowType = type; }
    void TrunMove() { bRight = !bRight; }
    /// A spent one stops spinning, and looks harmless.
    void SetSpent(bool spent);

    bool IsNowActiveOff() const { return !rules_.Has(WeaponRules::kSticks); }
    float CollsionLen() const { return rules_.reach; }
    bool IsInCollsionPass() const { return rules_.Has(WeaponRules::kLands); }
    bool IsCollsionPass() const { return rules_.Has(WeaponRules::kPassesWalls); }
    /// Also starts a tornado's shrinking.
    bool IsCollsionVisible();
    bool IsParabola() const { return rules_.Has(WeaponRules::kArcs); }
    bool IsScale() const { return rules_.Has(WeaponRules::kTornado); }
    bool IsNotRotate() const { return IsScale(); }
    float GetPcWeaponRotate() const { return rules_.Has(WeaponRules::kTilted) ? 90 : 0; }
    /// How far beyond a monster's own size it hits.
    float GetSize() const { return m_eWeapon == eWeapon::LSword2 ? 2.5f : 0.01f; }
    /// Where it steers when it homes without a target.
    Vec3 IsXMove() const;

    int m_iAttack = 0;
    eArrowType m_eArrowType = eArrowType::Normal;
    Ref<Object> m_goImpactEffect;
    eWeapon m_eWeapon{};
    Vec3 m_vDirection;
    /// It met a wall, or with no collider the ground.
    Callback<const RayHit&> m_actionCollision;
    Callback<const MonsterCollsionInfo&> m_actionMonsterCollision;
    /// The damage, whether to show the impact, and whether it stays.
    Callback<int, bool, bool> m_actionPcCollision;
    Ref<QVAction> m_pCrateOwerAction;
    Ref<PCActor> m_pPCActor;
    float m_fSpeed = 0;
    /// It may still deal its one hit on the heroine, or its one area hit.
    bool m_bOneCollsionCheck = true;
    bool m_bHomming = false;
    int m_iPassThroughShot = 0;
    int m_iReboundCount = 0;
    int m_iReboundWallCount = 0;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnFixedStep() override;
    void Disarm() { m_bOneCollsionCheck = false; }
    void ShowSkillTrails(bool heroines);
    void HitWallAtLaunch(PCActor& heroine);
    void MarkLanding();

    void Home(float speed, float turnLimit);
    void FlyArc(float speed);
    /// False when it has met something instead.
    bool Stride(Vec3 move);
    bool HitsHeroine(Vec3 next);
    bool HitsRoom(Vec3 move);
    Ref<MonsterActor> MonsterAt(Vec3 place) const;
    void HitMonster(MonsterActor& monster);
    void Land(Vec3 point);
    std::optional<RayHit> WallOnTheWay(Vec3 next) const;
    bool GoesThrough(const RayHit& wall);
    bool FliesOffEdge(const RayHit& wall) const;
    void HitWall(const RayHit& wall);
    void Bounce(const RayHit& wall);
    void Aim(Vec3 direction);
    void CheckCollsionCrateObject();

    WeaponRules rules_;
    std::unique_ptr<WeaponAction> m_cAction;
    Ref<Animation> m_ani;
    Ref<ShotLook> look_;
    bool justLaunched_ = false;
    bool hostile_ = false;
    bool heroines_ = false;
    Ref<Object> m_trParent;
    Ref<MonsterActor> m_pTargetMob;
    int m_iMaxPassThroughShot = 0;
    int m_iMaxReboundCount = 0;
    /// Wall bounces made.
    int iWallReBound = 0;
    /// The sequence ids of the monsters hit since the launch or the last wall.
    std::vector<int> m_dicCollsionMob;
    /// The arc: its shape, length in seconds, clock, base and height.
    Curve m_AniCurve;
    float m_fFlyTime = 0;
    float m_fAccumFlyTime = 0;
    float m_fStartYPos = 0;
    float m_fMaxY = 0;
    float m_fHomming = 0;
    /// Shrinking away.
    bool m_bScale = false;
    Vec3 restingScale_{1};
    Ref<Object> m_goFire, m_goIce, m_goPoison;
    bool bRight = true;
    /// It has flown off an open edge.
    bool m_bDelCheck = false;
};

}  // namespace ql
