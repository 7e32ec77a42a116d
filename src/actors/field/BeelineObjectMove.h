#pragma once

#include "platform/scene/Component.h"

namespace ql {

/// Moves straight to a point, closing a growing share of the distance in each frame, and is destroyed there.
class BeelineObjectMove : public Component {
public:
    void Set_Position(Vec3 _v3, float _movespeed);

private:
    void OnUpdate() override;

    Vec3 v_posiotion;
    float MoveSpeed = 1;
    float t = 0;
};

}  // namespace ql
