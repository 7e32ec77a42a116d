/*
 * Builds the view and projection from the camera's object and the current screen size, afresh in
 * each call, so neither can go stale. Projecting a point goes through that same view and therefore
 * agrees with what is drawn. The roster decides which camera is the main one.
 */
#include "platform/render/Camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/device/Device.h"

#include "platform/render/Roster.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kNearest = 0.5f;
constexpr float kFarthest = 100;

}  // namespace

QL_COMPONENT(Camera);

Ref<Camera> Camera::Main() {
    return Roster<Camera>::Newest();
}

void Camera::Describe(Members& members) {
    QL_FIELDS(size, fieldOfView, background);
}

// Depth is measured from the nearest point that is drawn, so that all that can be seen counts as in front.
Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec4 clip = DrawnView().worldToClip * Vec4(point, 1);
    // A point level with a perspective camera has no place on the screen, and dividing by its w
    // would give infinities.
    if (clip.w == 0) return {};
    // Perspective leaves the depth in w. Orthographic z runs from -1 to 1 over 200 units, so a
    // point level with the camera gets (0 + 1) * 100 = 100.
    return {Vec2(clip) / clip.w * 0.5f + 0.5f, fieldOfView > 0 ? clip.w : (clip.z + 1) * kFarthest};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    return WorldToViewport(point) * Vec3(Device::Current().screenSize, 1);
}

View Camera::DrawnView() const {
    return ViewFrom(Owner().DrawMatrix());
}

View Camera::ViewFrom(const Mat4& pose) const {
    const Vec2 pixels = Device::Current().screenSize;
    const float aspect = pixels.x / pixels.y;
    Mat4 projection = glm::orthoLH_NO(-size * aspect, size * aspect, -size, size, -kFarthest, kFarthest);
    if (fieldOfView > 0) {
        // GLM takes the upright angle. For 90 degrees across at an aspect of 2, that is 2 * atan(1
        // / 2), about 53 degrees.
        const float upright = 2 * std::atan(std::tan(fieldOfView * kDegToRad / 2) / aspect);
        projection = glm::perspectiveLH_NO(upright, aspect, kNearest, kFarthest);
    }
    return {.worldToClip = projection * glm::inverse(pose),
            .right = Normalized(Vec3(pose[0])),
            .up = Normalized(Vec3(pose[1])),
            .forward = Normalized(Vec3(pose[2])),
            .pixels = pixels};
}

void Camera::OnEnabled() {
    Roster<Camera>::Join(*this);
}

void Camera::OnDisabled() {
    Roster<Camera>::Leave(*this);
}

}  // namespace ql
