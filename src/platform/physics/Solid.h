#pragma once

#include <memory>
#include <optional>

#include "platform/physics/Physics.h"

class btCollisionObject;
class btConvexShape;

namespace ql {

/// A convex shape at a place in the world, as the collision library sees it.
class Solid {
public:
    Solid(const Collider::Shape& shape, Vec3 position, Quat rotation = {});
    ~Solid();

    void MoveTo(Vec3 position, Quat rotation);
    const Bounds& WorldBounds() const { return bounds_; }

    bool Overlaps(const Solid& other) const;
    /// Where a sphere, or a ray when `radius` is 0, first meets this on its way; nothing when it starts inside.
    std::optional<RayHit> Cast(Vec3 from, Vec3 to, float radius) const;

private:
    std::unique_ptr<btConvexShape> shape_;
    std::unique_ptr<btCollisionObject> object_;
    Bounds bounds_;
};

}  // namespace ql
