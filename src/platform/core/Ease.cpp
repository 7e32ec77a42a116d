/*
 * Maps the share of time that has passed to the share of the change, using GLM's easing functions
 * for the curves.
 */
#include "platform/core/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include "platform/core/Math.h"

namespace ql {

float Eased(Ease ease, float t) {
    // Both ends are exact whatever the curve, and a time outside them is held there: 1.2 gives 1.
    if (t <= 0 || t >= 1) return Clamp01(t);
    switch (ease) {
        case Ease::Linear: break;
        case Ease::In: return glm::quadraticEaseIn(t);
        case Ease::Out: return glm::quadraticEaseOut(t);
        case Ease::InOut: return glm::sineEaseInOut(t);
        case Ease::Back: return glm::backEaseOut(t);
        case Ease::Bounce: return glm::bounceEaseOut(t);
    }
    return t;
}

}  // namespace ql
