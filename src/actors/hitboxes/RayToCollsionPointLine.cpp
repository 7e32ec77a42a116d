/*
 * Looks for a wall behind its object in each fixed step, along a ray of 100 units, and sizes and
 * shifts the model to match.
 */
#include "actors/hitboxes/RayToCollsionPointLine.h"

#include "actors/Walls.h"
#include "framework/Single.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(RayToCollsionPointLine);

void RayToCollsionPointLine::Describe(Members& members) {
    QL_FIELDS(m_goLine, m_bInCollsionPass);
}

void RayToCollsionPointLine::OnFixedStep() {
    const Vec3 start = Owner().Position();
    const std::vector<RayHit> hits =
        Single::Physics()->CheckRayAllCollision(start, start - Owner().Forward() * 100.f, m_bInCollsionPass);
    const auto wall = std::ranges::find_if_not(hits, IsLow);
    // Without a wall the length is 0, which flattens the model to nothing.
    const float length = wall == hits.end() ? 0 : glm::distance(wall->point, Owner().Parent()->Position());
    m_goLine->SetLocalScale({1, 1, length});
    // A length of 10 puts the model 7 behind its parent.
    m_goLine->SetLocalPosition({0, 0, -0.7f * length});
}

}  // namespace ql
