#include "stage/hud/ObjectControl.h"

#include "platform/core/Random.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"
#include "stage/hud/HPSlider.h"

namespace ql {
namespace {

/// Green carries most of the brightness. With less than this, a number is lost in a dark outline.
constexpr float kDarkGreenShare = 0.25f;
constexpr float kLineHeight = 36;
/// A boss has no bar, and a stack would climb over its face, so its numbers spread round its feet.
const std::array<Vec2, ObjectControl::kLines> kBossPlaces{{{0, -8}, {-84, 0}, {84, 0}, {0, -44}}};

}  // namespace

QL_COMPONENT(ObjectControl);

void ObjectControl::Describe(Members& members) {
    QL_FIELDS(tweenScale, darkOutline_, paleOutline_);
    QL_HANDLERS(InActive_Object, Destroy_Object);
}

void ObjectControl::Active_Object(float fTime, int line, Ref<HPSlider> bar) {
    line_ = line;
    bar_ = bar;
    Label& label = *Owner().Get<Label>();
    label.outlineColor = label.color.g < kDarkGreenShare ? paleOutline_ : darkOutline_;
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
    const bool onBar = bar_ && bar_->Owner().IsActive();
    const Vec2 offset = vRandomPos + (onBar ? Vec2(0, kLineHeight * static_cast<float>(line_)) : kBossPlaces.at(line_));
    Vec3 place = Owner().LocalPosition();
    if (onBar) place.y = std::max(place.y, bar_->Top());
    Owner().SetLocalPosition(place + Vec3(offset, 0) * value);
    Owner().Get<Widget>()->SetAlpha(value.x);
}

}  // namespace ql
