/*
 * Wraps one Bullet convex shape and a collision object that gives it a place, without putting them
 * into a Bullet world. `MoveTo` sets the place and caches the bounds, which `Overlaps` uses to
 * skip the costly distance test. `Cast` runs Bullet's query for a single object, then drops hits
 * that start inside and straightens the normals of boxes.
 */
#include "platform/physics/Solid.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

namespace ql {
namespace {

/// Bullet's rays miss a shape without a margin; a wider one would round off the corners of walls.
constexpr float kMargin = 0.002f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

btTransform At(Vec3 position, Quat rotation = {}) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

std::unique_ptr<btConvexShape> MakeShape(const Collider::Shape& shape) {
    if (shape.core == Vec3(0)) return std::make_unique<btSphereShape>(std::max(shape.radius, kMargin));
    // Bullet wants the full distance between the centres of the caps, so the half-length is
    // doubled.
    if (shape.radius > 0) return std::make_unique<btCapsuleShape>(shape.radius, 2 * shape.core.y);
    // A flat box is thickened to a half-size of 0.004, which leaves something inside the margin of
    // 0.002. The margin is taken from within, so the outer size stays.
    auto box = std::make_unique<btBoxShape>(ToBullet(glm::max(shape.core, Vec3(2 * kMargin))));
    box->setMargin(kMargin);
    return box;
}

bool Touch(const btConvexShape& a, const btTransform& atA, const btConvexShape& b, const btTransform& atB) {
    // The distance is between the shapes without their margins, and there is none when those intersect.
    btGjkEpaSolver2::sResults result;
    if (!btGjkEpaSolver2::Distance(&a, atA, &b, atB, btVector3(1, 0, 0), result)) return true;
    // For a sphere Bullet's margin is its whole radius: spheres of 0.5 and 1 touch while their
    // centres are less than 1.5 apart. At exactly 1.5 they don't.
    return result.distance < a.getMargin() + b.getMargin();
}

/// On a long wall the iteration leaves normals a degree or so off, enough to send a sliding actor drifting.
Vec3 SnappedToFace(Vec3 normal, const btMatrix3x3& axes) {
    // The cosine of about 8 degrees. A normal further from each axis, as at an edge or corner, is
    // left as it is.
    constexpr float kNearlyParallel = 0.99f;
    for (int i = 0; i < 3; ++i) {
        const Vec3 axis = FromBullet(axes.getColumn(i));
        const float along = glm::dot(normal, axis);
        if (std::abs(along) > kNearlyParallel) return along > 0 ? axis : -axis;
    }
    return normal;
}

}  // namespace

Solid::Solid(const Collider::Shape& shape, Vec3 position, Quat rotation)
    : shape_(MakeShape(shape)), object_(std::make_unique<btCollisionObject>()) {
    // The object keeps a bare pointer to the shape. `shape_` is declared before `object_` and so
    // is destroyed after it.
    object_->setCollisionShape(shape_.get());
    MoveTo(position, rotation);
}

// Defined here because the header only declares the Bullet types, and the unique pointers need
// them complete to delete them.
Solid::~Solid() = default;

void Solid::MoveTo(Vec3 position, Quat rotation) {
    object_->setWorldTransform(At(position, rotation));
    btVector3 min, max;
    shape_->getAabb(object_->getWorldTransform(), min, max);
    bounds_ = {FromBullet(min), FromBullet(max)};
}

bool Solid::Overlaps(const Solid& other) const {
    return bounds_.Overlaps(other.bounds_) &&
           Touch(*shape_, object_->getWorldTransform(), *other.shape_, other.object_->getWorldTransform());
}

std::optional<RayHit> Solid::Cast(Vec3 from, Vec3 to, float radius) const {
    const btSphereShape sphere(radius);
    const btTransform& place = object_->getWorldTransform();
    const float length = glm::distance(from, to);
    std::optional<RayHit> hit;
    if (radius > 0) {
        btCollisionWorld::ClosestConvexResultCallback result(ToBullet(from), ToBullet(to));
        btCollisionWorld::objectQuerySingle(&sphere, At(from), At(to), object_.get(), shape_.get(), place, result, 0);
        if (!result.hasHit()) return std::nullopt;
        // The fraction runs from 0 at the start to 1 at the end: 0.25 of a way of 8 is a distance
        // of 2.
        hit = {FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction * length};
    } else {
        btCollisionWorld::ClosestRayResultCallback result(ToBullet(from), ToBullet(to));
        // The default test gets one normal in a hundred wrong by several degrees.
        result.m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
        btCollisionWorld::rayTestSingle(At(from), At(to), object_.get(), shape_.get(), place, result);
        if (!result.hasHit()) return std::nullopt;
        hit = {FromBullet(result.m_hitPointWorld), FromBullet(result.m_hitNormalWorld),
               result.m_closestHitFraction * length};
    }
    // Tested after the query, so that only a hit pays for it. A ray gets here with a sphere of
    // radius 0, which is a point.
    if (Touch(sphere, At(from), *shape_, place)) return std::nullopt;
    // Of the shapes made here only the box is polyhedral; round ones have normals that belong to
    // no axis.
    if (shape_->isPolyhedral()) hit->normal = SnappedToFace(hit->normal, place.getBasis());
    return hit;
}

}  // namespace ql
