#include "actors/field/BeelineObjectMove.h"

#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(BeelineObjectMove);

void BeelineObjectMove::Set_Position(Vec3 _v3, float _movespeed) {
    v_posiotion = _v3;
    MoveSpeed = _movespeed;
    t = 0;
}

void BeelineObjectMove::OnUpdate() {
    // Frames go on in a pause, and the shot must not.
    if (Time::Delta() == 0) return;
    t += Time::Delta() * MoveSpeed;
    Owner().SetPosition(Lerp(WithY(Owner().Position(), v_posiotion.y), v_posiotion, t));
    if (t >= 1) Owner().Destroy();
}

}  // namespace ql
