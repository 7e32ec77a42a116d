#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// An upright box in world space.
struct Bounds {
    Vec3 min, max;

    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.z <= other.max.z && max.z >= other.min.z &&
               min.y <= other.max.y && max.y >= other.min.y;
    }
};

/// A shape that follows its object, and that queries find on the object's layer. Nothing is ever pushed by one.
///
/// Where a trigger overlaps any other collider, the enabled components of both objects hear of it in each fixed step:
/// `OnTriggerEnter` in the first, `OnTriggerStay` in the later ones, `OnTriggerExit` when they have parted. A collider
/// that is switched off gets and causes no exit, and enters afresh when it is back.
class Collider : public Component {
public:
    /// The shape in world space: a box of half-size `core`, grown all round by `radius`.
    struct Shape {
        Vec3 core;
        float radius = 0;

        friend bool operator==(const Shape&, const Shape&) = default;
    };

    Collider();
    ~Collider() override;
    void Describe(Members& members) override;

    Bounds WorldBounds();

    Vec3 center;
    bool trigger = false;

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class Physics;

    virtual Shape ShapeAt(Vec3 scale) const = 0;
    /// The collision library's copy of this collider, brought up to date.
    const class Solid& Synced();

    std::unique_ptr<Solid> solid_;
    Vec3 syncedCenter_;
    Vec3 syncedScale_;
    Shape syncedShape_;
    uint32_t syncedPose_ = 0;
    /// Counts up with each enabling of any collider; orders contacts.
    uint64_t serial_ = 0;
};

class BoxCollider : public Collider {
public:
    void Describe(Members& members) override;

    Vec3 size{1};

private:
    Shape ShapeAt(Vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    void Describe(Members& members) override;

    float radius = 0.5f;

private:
    Shape ShapeAt(Vec3 scale) const override;
};

/// Stands along its object's y axis; `height` includes both caps.
class CapsuleCollider : public Collider {
public:
    void Describe(Members& members) override;

    float radius = 0.5f;
    float height = 2;

private:
    Shape ShapeAt(Vec3 scale) const override;
};

}  // namespace ql
