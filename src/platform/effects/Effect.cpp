/*
 * Holds what effects have in common: an age that starts over at each enabling, and a frame bent to
 * the placing options. `Effects` advances the age and asks for the adjusted frame when it draws.
 */
#include "platform/effects/Effect.h"

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/effects/Effects.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

/// Clear of the floor's tiles and shadows, and below everyone's feet.
constexpr float kGroundHeight = 0.14f;

}  // namespace

void Effect::Describe(Members& members) {
    QL_FIELDS(order, realTime, worldSize, upright, grounded);
}

void Effect::OnEnabled() {
    age_ = 0;
    Global<Effects>().Enlist(*this);
}

float Effect::DrawnAge() const {
    // The drawn moment lies up to one step behind the last one: at a blend of 0.25, the age goes
    // back by three quarters of a step, but not below 0.
    return realTime ? age_ : std::max(age_ - (1 - Time::StepBlend()) * Time::kFixedStep, 0.f);
}

Mat4 Effect::Adjusted(Mat4 frame) const {
    if (Owner().layer == Layers::kWidgets) return frame;
    for (int axis = 0; axis < 3; ++axis) {
        // The axis keeps its length here, so the scale survives unless `worldSize` then makes it
        // 1.
        if (upright) frame[axis] = Mat4(1)[axis] * glm::length(frame[axis]);
        if (worldSize) frame[axis] = Vec4(Normalized(Vec3(frame[axis])), 0);
    }
    if (grounded) frame[3].y = kGroundHeight;
    return frame;
}

}  // namespace ql
