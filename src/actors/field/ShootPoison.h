#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Lays a poison puddle at each interval; five lie at a time.
class ShootPoison : public Component {
public:
    void Describe(Members& members) override;

private:
    void OnStart() override;
    void LayPuddle();

    float m_Time = 2.5f;
    Ref<Object> go_PoisonEffect;
    Ref<Object> tf_Position;
    Vec3 v3_Scale{1};
    Ref<Object> tf_parent;
};

}  // namespace ql
