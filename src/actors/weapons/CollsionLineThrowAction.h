#pragma once

#include "actors/weapons/WeaponState.h"

namespace ql {

/// A projectile's flight, and what comes of its meeting a wall, a monster or the heroine.
class CollsionLineThrowAction : public WeaponState {
public:
    struct Options {
        /// Seconds until it has its full speed, until it turns at its full rate, and until it moves at all.
        float fAcceleratio = 0;
        float fTrunTime = 0;
        float fDelay = 0;
    };

    CollsionLineThrowAction(const StateSetup& setup, Options options);

    void OnEnter(eAction state, int iFrame) override;
    void OnFixedUpdate(eAction) override;

private:
    void CheckCollision(const RayHit& pHit);
    void CheckMonsterCollision(const MonsterCollsionInfo& pInfo);
    void CheckPcCollision(int iDamege, bool bEffect, bool bVisible);
    void EffectShow(Vec3 vPos) const;
    Hit HitOf(const MonsterCollsionInfo& info, PCActor& heroine) const;

    const Options options_;
    /// What is left of each.
    Options left_;
};

}  // namespace ql
