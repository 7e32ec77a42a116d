#pragma once

#include <optional>
#include <vector>

#include "platform/physics/Collider.h"
#include "platform/scene/Layers.h"

namespace ql {

struct RayHit {
    /// On the collider's surface.
    Vec3 point;
    Vec3 normal;
    /// How far the ray, or the sphere's centre, had come.
    float distance = 0;
    Ref<Collider> collider;
};

using HitFilter = bool (*)(const RayHit&);

/// Questions about the enabled colliders, triggers included, as they stand at this moment.
/// A ray or sweep ignores a collider that it starts inside; one with no direction or length hits nothing.
class Physics : public Tracked {
public:
    Physics();

    /// Nearest first.
    static std::vector<RayHit> CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers = Layers::kAll);
    /// The first thing that a moving sphere touches, other than those that it `ignores`.
    static std::optional<RayHit> SweepSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                             LayerMask layers = Layers::kAll, HitFilter ignores = nullptr);
    static std::vector<Ref<Collider>> CollidersInBox(Vec3 center, Vec3 halfSize, Quat rotation = {},
                                                     LayerMask layers = Layers::kAll);
    static std::vector<Ref<Collider>> CollidersInSphere(Vec3 center, float radius, LayerMask layers = Layers::kAll);

private:
    friend class Collider;

    struct Contact {
        std::pair<uint64_t, uint64_t> serials;
        Ref<Collider> first, second;

        bool IsCurrent() const;
    };

    void Add(Collider& collider);
    void Remove(Collider& collider);
    static std::vector<Collider*> Near(const Bounds& bounds, LayerMask layers);
    static std::vector<RayHit> Cast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers);
    static std::vector<Ref<Collider>> Overlapping(const Solid& solid, LayerMask layers);
    static bool Listens(const Collider& collider);
    std::vector<Contact> FindContacts();
    void ReportContacts();
    static void Report(const Contact& contact, void (Component::*hook)(Collider&));

    /// In the order of their serials.
    std::vector<Collider*> colliders_;
    std::vector<Contact> contacts_;
    uint64_t lastSerial_ = 0;
};

}  // namespace ql
