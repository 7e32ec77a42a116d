/*
 * Picks the waypoint that a monster should head for to reach the heroine around obstacles, using
 * ray checks between points.
 */
#include "monsters/MoveObjectInfo.h"

#include "actors/heroine/PCActor.h"
#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/scene/Members.h"
#include "platform/scene/Scenes.h"

namespace ql {
namespace {

bool Sees(Vec3 from, Vec3 to) {
    // A clear line is one whose ray hits nothing.
    return Single::Physics()->CheckRayCollision(from, to).empty();
}

/// Keeps the point with the least score, the first of equals.
struct Best {
    std::optional<Vec3> point;
    float score = std::numeric_limits<float>::max();
};

}  // namespace

QL_COMPONENT(MoveObjectInfo);

void MoveObjectInfo::OnCreated() {
    instance_ = this;
    list_MovePoint = Owner().Children();
    pPCActor = Scenes::FindFirst<PCActor>();
}

Vec3 MoveObjectInfo::GetPCNearPoint(Vec3 vMobPos) const {
    const Vec3 heroine = pPCActor->GetPosition();
    std::vector<Vec3> seenByMonster, seenByHeroine;
    Best best;
    for (const Ref<Object> waypoint : list_MovePoint) {
        const Vec3 point = waypoint->Position();
        const bool byMonster = Sees(vMobPos, point);
        const bool byHeroine = Sees(heroine, point);
        if (byMonster) seenByMonster.push_back(point);
        if (byHeroine) seenByHeroine.push_back(point);
        // Of the waypoints that both can see, the one nearest the heroine wins.
        if (byMonster && byHeroine && glm::distance(heroine, point) < best.score)
            best = {point, glm::distance(heroine, point)};
    }
    if (best.point) return *best.point;

    // With no shared waypoint, look for two that see each other, one from each side, with the
    // shortest gap. The monster is sent to its own end of the pair.
    for (const Vec3& first : seenByMonster) {
        for (const Vec3& second : seenByHeroine) {
            // The distance is compared first, which saves a ray for pairs that can't win.
            if (glm::distance(first, second) < best.score && Sees(first, second))
                best = {first, glm::distance(first, second)};
        }
    }
    // With no route found, the monster's own position is returned.
    return best.point.value_or(vMobPos);
}

}  // namespace ql
