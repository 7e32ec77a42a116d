/*
 * Projects the target's world position through the main camera into the parent's space and puts
 * its own object there. The update sets that place outright; arranging works it out again and
 * carries over whatever moved the object in between, using the `placed_` that both share.
 */
#include "platform/ui/layout/FollowTarget.h"

#include "platform/render/Camera.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Root.h"

namespace ql {

QL_COMPONENT(FollowTarget);

void FollowTarget::Describe(Members& members) {
    QL_FIELDS(target);
}

// The camera may have moved since the update; what a late update added is kept.
void FollowTarget::Arrange() {
    const std::optional<Vec3> place = Place();
    if (!place) return;
    // Placed at 10 and since moved to 13, the object goes to 23 when the new place is 20.
    Owner().SetLocalPosition(*place + (placed_ ? Owner().LocalPosition() - *placed_ : Vec3()));
    placed_ = place;
}

void FollowTarget::OnUpdate() {
    placed_ = Place();
    if (placed_) Owner().SetLocalPosition(*placed_);
}

void FollowTarget::OnDisabled() {
    Arranger::OnDisabled();
    // Forgotten, so that a move made while disabled doesn't count as an offset later.
    placed_.reset();
}

std::optional<Vec3> FollowTarget::Place() const {
    const Ref<Camera> camera = Camera::Main();
    const Ref<Object> parent = Owner().Parent();
    const Ref<Root> root = parent ? parent->GetInParents<Root>() : nullptr;
    if (!target || !camera || !root) return std::nullopt;
    const Vec3 inRoot(Root::ToUnits(camera->WorldToScreen(target->DrawPosition())), 0);
    return parent->PointToLocal(root->Owner().PointToWorld(inRoot));
}

}  // namespace ql
