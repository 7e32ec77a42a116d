#pragma once

#include "data/UserInfoManager.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/physics/Collider.h"

namespace ql {

// What the tags and layers of a room's colliders mean.

/// A floor plate that works the room's door.
inline bool IsPlate(const RayHit& hit) {
    const std::string& tag = hit.collider->Owner().tag;
    return tag == "Open" || tag == "Close";
}

inline bool IsTeleporter(const RayHit& hit) {
    return hit.collider->Owner().tag == "NextPortal";
}

/// A plate or a teleporter: the heroine sets them off, but they stand in nobody's way.
inline bool IsUnderfoot(const RayHit& hit) {
    return IsPlate(hit) || IsTeleporter(hit);
}

/// The test of a move sets out half a unit behind the walker, so it may graze a corner that is already passed.
inline bool IsPassedCorner(const RayHit& hit) {
    return hit.distance < 0.3f && hit.collider->Owner().layer == Layer::kInCollider;
}

/// The wall that stops a walker at `from` from making that move.
inline std::optional<RayHit> WallAhead(Vec3 from, Vec3 move, bool overInnerWalls = false) {
    const auto isNoObstacle = [](const RayHit& hit) { return IsUnderfoot(hit) || IsPassedCorner(hit); };
    return Single::Physics()->CheckPlayerCollision(from, from + move, 0.1f, overInnerWalls, isNoObstacle);
}

/// Water, a pit or a plate: lines of sight go over it.
inline bool IsLow(const RayHit& hit) {
    return hit.collider->Owner().tag == "ThrowObjectPass" || IsPlate(hit);
}

inline bool StopsShots(const RayHit& hit) {
    return !IsLow(hit) && !IsTeleporter(hit) && hit.collider->Owner().tag != "NextMap";
}

/// Where and in which direction something that met a wall along `direction` leaves it.
inline std::pair<Vec3, Vec3> Reflected(Vec3 direction, const RayHit& wall) {
    // Just clear of the surface, so that the next ray is sure to start outside.
    return {wall.point + wall.normal * 0.001f, glm::reflect(direction, wall.normal)};
}

/// The battlements of the fourth chapter have open edges, over which shots fly off.
inline bool IsOpenEdge(const Collider& collider) {
    return collider.Owner().layer == Layer::kCollider && SelectedChapter() == 4;
}

}  // namespace ql
