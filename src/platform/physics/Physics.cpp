/*
 * Answers spatial queries and reports trigger contacts by walking a plain list of the enabled
 * colliders. Both go from coarse to fine: world bounds first, then the exact test on `solid_`,
 * which is current only because the bounds were asked for through `Synced`. In the `Triggers`
 * phase `ReportContacts` compares the new contacts with those of the step before and calls the
 * hooks. Serials, handed out in `Add`, identify the colliders throughout and make the order
 * repeatable.
 */
#include "platform/physics/Physics.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/physics/Solid.h"
#include "platform/scene/App.h"

namespace ql {

Physics::Physics() {
    App::Subscribe(Phase::Triggers, Bind(this, &Physics::ReportContacts));
}

void Physics::Add(Collider& collider) {
    // Serials start at 1 and only go up, so appending keeps the list sorted, and a collider that
    // comes back counts as a new one. 0 means that it isn't enabled.
    collider.serial_ = ++lastSerial_;
    colliders_.push_back(&collider);
}

void Physics::Remove(Collider& collider) {
    std::erase(colliders_, &collider);
    collider.serial_ = 0;
}

// A room holds some dozens of colliders on any one layer, so a walk over them beats keeping a tree up to date, and
// gives results in an order that no address has a say in.
std::vector<Collider*> Physics::Near(const Bounds& bounds, LayerMask layers) {
    std::vector<Collider*> near;
    for (Collider* collider : Global<Physics>().colliders_) {
        if (!(layers & Layers::Bit(collider->Owner().layer))) continue;
        if (collider->Synced().WorldBounds().Overlaps(bounds)) near.push_back(collider);
    }
    return near;
}

std::vector<RayHit> Physics::Cast(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers) {
    std::vector<RayHit> hits;
    const Vec3 end = origin + Normalized(direction) * distance;
    // Written as a negation, the first test turns away a NaN distance too. The second catches a
    // way so short that rounding leaves the end at the origin.
    if (!(distance > 0) || end == origin) return hits;
    // The box around the whole way is grown by the radius, or a sphere that only grazes a collider
    // would lose it here.
    for (Collider* collider : Near({glm::min(origin, end) - radius, glm::max(origin, end) + radius}, layers)) {
        if (std::optional<RayHit> hit = collider->solid_->Cast(origin, end, radius)) {
            hit->collider = collider;
            hits.push_back(*hit);
        }
    }
    // Stable, so that hits at equal distance stay in the order in which their colliders were
    // enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::vector<RayHit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers) {
    return Cast(origin, 0, direction, distance, layers);
}

std::optional<RayHit> Physics::SweepSphere(Vec3 origin, float radius, Vec3 direction, float distance, LayerMask layers,
                                           HitFilter ignores) {
    for (const RayHit& hit : Cast(origin, radius, direction, distance, layers)) {
        // Hits come nearest first, so the first one that the filter lets through is the answer.
        if (!ignores || !ignores(hit)) return hit;
    }
    return std::nullopt;
}

std::vector<Ref<Collider>> Physics::Overlapping(const Solid& solid, LayerMask layers) {
    std::vector<Ref<Collider>> found;
    for (Collider* collider : Near(solid.WorldBounds(), layers)) {
        if (collider->solid_->Overlaps(solid)) found.push_back(collider);
    }
    return found;
}

std::vector<Ref<Collider>> Physics::CollidersInBox(Vec3 center, Vec3 halfSize, Quat rotation, LayerMask layers) {
    return Overlapping(Solid({.core = glm::abs(halfSize)}, center, rotation), layers);
}

std::vector<Ref<Collider>> Physics::CollidersInSphere(Vec3 center, float radius, LayerMask layers) {
    return Overlapping(Solid({.radius = radius}, center), layers);
}

bool Physics::Contact::IsCurrent() const {
    // A collider switched off since then has serial 0, and one switched off and on again has a
    // higher serial; neither matches the pair noted here.
    return first && second && serials == std::pair(first->serial_, second->serial_);
}

// Whether an enter, stay or exit hook would reach any running component of the object, the
// collider itself aside. It spares `FindContacts` the exact test for pairs that nobody hears of.
bool Physics::Listens(const Collider& collider) {
    return std::ranges::any_of(collider.Owner().OwnedComponents(), [&collider](const auto& component) {
        return component.get() != &collider && component->running_ &&
               component->wanted_ & (Component::kEnter | Component::kStay | Component::kExit);
    });
}

std::vector<Physics::Contact> Physics::FindContacts() {
    struct Candidate {
        Collider* collider;
        Bounds bounds;
        bool listens;
    };
    std::vector<Candidate> candidates;
    candidates.reserve(colliders_.size());
    for (Collider* collider : colliders_) candidates.push_back({collider, collider->WorldBounds(), Listens(*collider)});
    // Rooms are long in z, so a sweep along it leaves each collider few neighbours to be tested against.
    std::ranges::sort(candidates, {}, [](const Candidate& candidate) { return candidate.bounds.min.z; });

    std::vector<Contact> contacts;
    for (auto a = candidates.begin(); a != candidates.end(); ++a) {
        // Sorted by their near end, the candidates can be left at the first that starts beyond
        // `a`: if `a` spans z 0 to 2 and the next begins at 3, all later ones begin at 3 or more.
        for (auto b = a + 1; b != candidates.end() && b->bounds.min.z <= a->bounds.max.z; ++b) {
            if (!(a->listens || b->listens) || !a->bounds.Overlaps(b->bounds)) continue;
            // The sweep meets a pair in either order, depending on where the two stand. Putting
            // the lower serial first gives the pair the same key in each step.
            const auto [first, second] = std::ranges::minmax({a->collider, b->collider}, {}, &Collider::serial_);
            if (!(first->trigger || second->trigger) || &first->Owner() == &second->Owner()) continue;
            if (!first->solid_->Overlaps(*second->solid_)) continue;
            contacts.push_back({{first->serial_, second->serial_}, first, second});
        }
    }
    // `ReportContacts` looks contacts up by binary search, which needs this order.
    std::ranges::sort(contacts, {}, &Contact::serials);
    return contacts;
}

void Physics::ReportContacts() {
    // The search is over and the new list stored before any hook runs, so whatever a hook switches
    // or moves can't disturb the comparison.
    const std::vector<Contact> earlier = std::exchange(contacts_, FindContacts());
    const auto holds = [](const std::vector<Contact>& contacts, const Contact& contact) {
        return std::ranges::binary_search(contacts, contact.serials, {}, &Contact::serials);
    };
    for (const Contact& contact : earlier) {
        if (!holds(contacts_, contact)) Report(contact, &Component::OnTriggerExit);
    }
    for (const Contact& contact : contacts_) {
        Report(contact, holds(earlier, contact) ? &Component::OnTriggerStay : &Component::OnTriggerEnter);
    }
}

void Physics::Report(const Contact& contact, void (Component::*hook)(Collider&)) {
    // Checked at the last moment, since a hook called earlier in this step may have switched one
    // of the two off.
    if (!contact.IsCurrent()) return;
    for (const auto& [own, other] : {std::pair(contact.first, contact.second), {contact.second, contact.first}}) {
        // A hook may destroy either collider or change the component list, so both refs and the
        // size are read afresh each time round, and an index is used where an iterator could
        // dangle.
        for (size_t i = 0; own && other && i < own->Owner().OwnedComponents().size(); ++i) {
            Component& component = *own->Owner().OwnedComponents()[i];
            if (component.running_) component.Call(hook, *other);
        }
    }
}

}  // namespace ql
