/*
 * Launches a pooled weapon object, and for a lob sets the arc after the launch. The flight time is
 * distance over speed, so 6 units at speed 3 take 2 seconds.
 */
#include "actors/weapons/Shot.h"

#include "actors/weapons/WeaponActor.h"
#include "stage/pickups/ObjectPoolMgr.h"

namespace ql {

Ref<WeaponActor> Fire(eWeapon kind, const Shot& shot) {
    const Ref<WeaponActor> weapon = ObjectPoolMgr::Instance()->CrateLineObject(kind)->Get<WeaponActor>();
    weapon->SetStartPosition(shot);
    return weapon;
}

Ref<WeaponActor> Lob(eWeapon kind, const Shot& shot, float distance, float height) {
    const Ref<WeaponActor> weapon = Fire(kind, shot);
    weapon->SetFlyTime(distance / shot.fSpeed, shot.vPos.y, height);
    return weapon;
}

}  // namespace ql
