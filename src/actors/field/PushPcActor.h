#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Actor;
class BoxCollider;

/// A moving block that shoves whoever is in its way, and may hurt the heroine.
class PushPcActor : public Component {
public:
    void Describe(Members& members) override;
    Vec3 GetMovePos() const { return vDirection * fSpeed; }

private:
    void OnStart() override;
    void OnFixedStep() override;
    void Shove(Actor& actor, Vec3 push);

    Ref<BoxCollider> m_pBox;
    Vec3 vBeforePos;
    int iDamage = 0;
    float fSpeed = 0;
    Vec3 vDirection;
};

}  // namespace ql
