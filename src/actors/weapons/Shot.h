#pragma once

#include <optional>

#include "actors/weapons/eWeapon.h"
#include "platform/scene/Object.h"

namespace ql {

class MonsterActor;
class QVAction;
class WeaponActor;

/// How a weapon object is launched.
struct Shot {
    Vec3 vPos;
    /// Without one, it faces its direction.
    std::optional<Quat> qRotate;
    Vec3 vDirection = kForward;
    /// The state machine of whoever shoots.
    Ref<QVAction> qvAction;
    float fSpeed = 0;
    Ref<Object> trParent;
    bool bHomming = false;
    Ref<MonsterActor> pTargetMob;
    /// How often it goes on to another monster, off a wall, and through a monster.
    int iReboundCount = 0;
    int iReboundWallCount = 0;
    int iPassThroughShot = 0;
    /// A fixed damage; 0 takes the shooter's attack at the hit.
    int iAttack = 0;
    /// The most that it turns in a step when homing, in degrees.
    float fHomming = 20;
};

/// The rotation of a model that stands along its y axis, laid down to fly along `direction`.
inline Quat Tilted(Vec3 direction, float pitch = 90) {
    return Facing(direction) * TurnAbout(kRight, pitch);
}

/// Takes an object of that kind from the pool, and launches it.
Ref<WeaponActor> Fire(eWeapon kind, const Shot& shot);
/// The same in an arc of that height, which comes down `distance` away.
Ref<WeaponActor> Lob(eWeapon kind, const Shot& shot, float distance, float height);

}  // namespace ql
