#pragma once

#include "platform/scene/Component.h"

namespace ql {

class BoxCollider;
class PCActor;

// Triggers that act on the heroine. Those that hurt take a twentieth of her maximum HP.

/// Hurts when she enters.
class PoisonOBJCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Hurts when she enters, and again for each second that she stays.
class TrapCollision : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;

    float StayTime = 0;
};

/// Grows each time it is enabled, hurts her if it reaches her, and is harmless once it has its full size.
class ColliderSizeChangeCollision : public PoisonOBJCollision {
public:
    void Describe(Members& members) override;

private:
    void OnEnabled() override;
    void OnUpdate() override;

    Ref<BoxCollider> m_BoxCollider;
    float m_Time = 1;
    Vec3 from;
    Vec3 to;
    float t = 0;
};

/// Slows her while she is inside, and goes after nine seconds.
class SlowOBJCollision : public Component {
private:
    void OnStart() override { Owner().Destroy(9); }
    void OnDestroyed() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    /// Set once she has entered.
    Ref<PCActor> m_PCActor;
};

}  // namespace ql
