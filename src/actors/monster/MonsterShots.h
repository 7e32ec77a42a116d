#pragma once

#include "actors/monster/MonsterActor.h"

namespace ql {

/// What one ranged state of a monster fires, by the monster's kind.
class MonsterShots : public Tracked {
public:
    /// `series` says whether the state fires several shots in one play.
    MonsterShots(MonsterActor& monster, eAction state, bool series)
        : monster_(monster), state_(state), series_(series) {}

    /// At the start of each play: fire balls begin to fall, a charged arrow begins to grow.
    void Prepare();
    void Shoot(Vec3 target);
    void EndPlay();
    /// The state was left before its shot.
    void Abandon();

private:
    void DropFireBall(bool boss, Vec3 spot);
    void DropStrayFireBall();
    Shot ChargedArrow(Vec3 direction) const;
    void ShootProArrow(Shot shot) const;
    void ShootAsZombieKing(Shot shot) const;
    void ShootAsMageBoss(Shot shot) const;
    void ThrowKnives(Shot shot) const;
    void SendTornados(Shot shot) const;
    void LobShell(Shot shot, float distance) const;
    void ShootAsSiegeBoss(Shot shot, float distance) const;
    void BreatheFlame(Shot shot);
    Vec3 Forward() const { return monster_.Owner().Forward(); }
    Vec3 BoneHeading() const { return Normalized(WithY(monster_.m_trArrowCrateBone->Forward(), 0)); }

    MonsterActor& monster_;
    const eAction state_;
    const bool series_;
    /// The charged arrow or the flame.
    Ref<WeaponActor> pWeapon;
};

}  // namespace ql
