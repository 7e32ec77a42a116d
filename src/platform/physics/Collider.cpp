/*
 * Keeps a `Solid` in step with each collider's fields and its object's pose, but only on demand:
 * nothing is updated until `Synced` is called. Enabling and disabling merely enter the collider in
 * the global `Physics` or strike it off. `Physics` goes through `Synced` before it reads `solid_`,
 * and the subclasses feed it by way of `ShapeAt`.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Global.h"
#include "platform/physics/Solid.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(BoxCollider);
QL_COMPONENT(SphereCollider);
QL_COMPONENT(CapsuleCollider);

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::Describe(Members& members) {
    QL_FIELDS(center, trigger);
}

Bounds Collider::WorldBounds() {
    return Synced().WorldBounds();
}

void Collider::OnEnabled() {
    Global<Physics>().Add(*this);
}

void Collider::OnDisabled() {
    Global<Physics>().Remove(*this);
}

const Solid& Collider::Synced() {
    const Object& object = Owner();
    const uint32_t pose = object.PoseVersion();
    const bool moved = std::exchange(syncedPose_, pose) != pose;
    if (moved) syncedScale_ = glm::abs(object.WorldScale());
    const Shape shape = ShapeAt(syncedScale_);
    // An edited size or radius leaves the pose version alone, so the shape is worked out in each
    // call and compared. A new shape needs a new solid; a move keeps the old one.
    if (!solid_ || shape != syncedShape_) {
        solid_ = std::make_unique<Solid>(shape, object.PointToWorld(center), object.Rotation());
    } else if (moved || center != syncedCenter_) {
        solid_->MoveTo(object.PointToWorld(center), object.Rotation());
    }
    syncedShape_ = shape;
    syncedCenter_ = center;
    return *solid_;
}

void BoxCollider::Describe(Members& members) {
    Collider::Describe(members);
    QL_FIELDS(size);
}

Collider::Shape BoxCollider::ShapeAt(Vec3 scale) const {
    return {.core = glm::abs(size) * scale * 0.5f};
}

void SphereCollider::Describe(Members& members) {
    Collider::Describe(members);
    QL_FIELDS(radius);
}

Collider::Shape SphereCollider::ShapeAt(Vec3 scale) const {
    return {.radius = radius * std::max({scale.x, scale.y, scale.z})};
}

void CapsuleCollider::Describe(Members& members) {
    Collider::Describe(members);
    QL_FIELDS(radius, height);
}

Collider::Shape CapsuleCollider::ShapeAt(Vec3 scale) const {
    const float scaledRadius = radius * std::max(scale.x, scale.z);
    // Radius 0.5 and height 2 at scale 1 give a core of 2 / 2 - 0.5 = 0.5. A height under two
    // radii gives 0, hence a sphere.
    return {.core = {0, std::max(height * scale.y / 2 - scaledRadius, 0.f), 0}, .radius = scaledRadius};
}

}  // namespace ql
