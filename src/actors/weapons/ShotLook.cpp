#include "actors/weapons/ShotLook.h"

#include "platform/effects/FloorMark.h"
#include "platform/scene/Templates.h"

namespace ql {

QL_COMPONENT(ShotLook);

void ShotLook::Describe(Members& members) {
    QL_FIELDS(body_, level_, hostile_, friendly_, landingMark_);
}

void ShotLook::ShowSide(bool hostile) {
    if (hostile_) hostile_->SetActive(hostile);
    if (friendly_) friendly_->SetActive(!hostile);
}

void ShotLook::MarkLanding(Vec3 place, float seconds) {
    if (!landingMark_) return;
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
