/*
 * Changes how a shot looks when the weapon says so, and turns its body along the flight after the
 * updates. It remembers whether the shot is shown as spent and which landing mark is out, so that
 * a repeated call does not shrink it twice and a mark does not outlive a disabled shot.
 */
#include "actors/weapons/ShotLook.h"

#include "platform/effects/FloorMark.h"
#include "platform/render/ModelView.h"
#include "platform/scene/Templates.h"

namespace ql {
namespace {

constexpr float kSpentSize = 0.625f;
constexpr float kSpentBrightness = 0.6f;

}  // namespace

QL_COMPONENT(ShotLook);

void ShotLook::Describe(Members& members) {
    QL_FIELDS(body_, level_, hostile_, friendly_, landingMark_);
}

void ShotLook::ShowSide(bool hostile) {
    if (hostile_) hostile_->SetActive(hostile);
    if (friendly_) friendly_->SetActive(!hostile);
}

void ShotLook::ShowSpent(bool spent) {
    // The factor applies to the current size, so it may only be used on a real change: 1 shrinks
    // to 0.625, and times 1.6 that is 1 again.
    if (std::exchange(spent_, spent) == spent) return;
    const float factor = spent ? kSpentSize : 1 / kSpentSize;
    for (const Ref<ModelView> model : body_->GetAllInChildren<ModelView>()) {
        Object& part = model->Owner();
        part.SetLocalScale(part.LocalScale() * factor);
        // The offset shrinks with the part, so that the parts keep their arrangement.
        part.SetLocalPosition(part.LocalPosition() * factor);
        model->colorPow = spent ? kSpentBrightness : 1;
    }
}

void ShotLook::MarkLanding(Vec3 place, float seconds) {
    if (!landingMark_) return;
    // An earlier mark goes first, so that one shot has at most one.
    RemoveMark();
    shownMark_ = Templates::Clone(*landingMark_, {.position = place});
    shownMark_->Get<FloorMark>()->fillTime = seconds;
    shownMark_->Destroy(seconds);
}

void ShotLook::OnLateUpdate() {
    // Some launchers pitch a shot by a right angle, so that it flies along its y axis.
    const Vec3 forward = Owner().Forward();
    const Vec3 heading = forward.y < -0.999f ? Owner().Up() : forward;
    body_->SetRotation(Facing(level_ ? WithY(heading, 0) : heading));
}

void ShotLook::OnDisabled() {
    RemoveMark();
}

void ShotLook::RemoveMark() {
    if (shownMark_) shownMark_->Destroy();
}

}  // namespace ql
