#include "stage/hud/ObjectControl.h"

#include "platform/core/Random.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

QL_COMPONENT(ObjectControl);

void ObjectControl::Describe(Members& members) {
    QL_FIELDS(tweenScale);
    QL_HANDLERS(InActive_Object, Destroy_Object);
}

void ObjectControl::Active_Object(float fTime) {
    tweenScale->duration = fTime;
    DrawDrift();
    tweenScale->Restart();
    Owner().SetActive(true);
}

void ObjectControl::DrawDrift() {
    vRandomPos = {Random::Looks().Between(-15.f, 15.f), Random::Looks().Between(10.f, 20.f)};
}

void ObjectControl::OnLateUpdate() {
    const Vec3 value = tweenScale->Value();
    Owner().SetLocalPosition(Owner().LocalPosition() + Vec3(vRandomPos, 0) * value);
    Owner().Get<Widget>()->SetAlpha(value.x);
}

}  // namespace ql
