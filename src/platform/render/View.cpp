/*
 * Answers questions about a view from its clip matrix alone: whether a sphere may be seen, and how
 * large a unit looks.
 */
#include "platform/render/View.h"

#include <algorithm>

#include <glm/gtc/matrix_access.hpp>

namespace ql {

// Sums of matrix rows give the four side planes, as a visible point has x and y between -w and w.
// The planes are not normalised, so the radius is scaled instead. Near and far are not tested.
bool View::Sees(const Vec3& center, float radius) const {
    const auto inside = [&](const Vec4& plane) {
        return glm::dot(plane, Vec4(center, 1)) >= -radius * glm::length(Vec3(plane));
    };
    const Vec4 x = glm::row(worldToClip, 0);
    const Vec4 y = glm::row(worldToClip, 1);
    const Vec4 w = glm::row(worldToClip, 3);
    return inside(w + x) && inside(w - x) && inside(w + y) && inside(w - y);
}

float View::PixelsPerUnit(const Vec3& point) const {
    constexpr float kNearest = 0.01f;
    const float distance = std::max((worldToClip * Vec4(point, 1)).w, kNearest);
    // Clip space is 2 high, hence the half: a clip y of 2 at distance 10 on 1000 pixels gives 100.
    // The 0 in the vector drops the translation.
    return (worldToClip * Vec4(up, 0)).y / distance * pixels.y / 2;
}

}  // namespace ql
