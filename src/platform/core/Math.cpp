/*
 * Holds the less trivial maths for colours, rectangles, directions and rotations. Directions pass
 * through UnitOrZero, so that one without a usable length comes out as zero, which TurnAbout and
 * Facing test for, instead of as NaN. FromEuler and ToEuler depend on the same order of turns and
 * must change together.
 */
#include "platform/core/Math.h"

#include <charconv>
#include <cmath>

namespace ql {
namespace {

constexpr float kShortestDirection = 1e-5f;

template <class Vector>
Vector UnitOrZero(Vector v) {
    const float length = glm::length(v);
    return length > kShortestDirection ? v / length : Vector(0);
}

float WrapDegrees(float radians) {
    const float degrees = radians * kRadToDeg;
    // -90 becomes 270, but a tiny negative angle is taken for a rounding error and becomes 0
    // instead of almost 360.
    return degrees < -1e-4f ? degrees + 360 : std::max(degrees, 0.f);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view text) {
    if (text.starts_with('#')) text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    uint32_t bits = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
    // Parsing stops at the first character that isn't a hex digit, so the end must be checked as
    // well: "12345g" is refused.
    if (error != std::errc() || end != text.end()) return std::nullopt;
    // Six digits get a full alpha: ff8000 becomes ff8000ff.
    if (text.size() == 6) bits = bits << 8 | 0xff;
    return FromBytes(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff);
}

Rect Rect::Transformed(const Mat4& transform) const {
    // Gives the upright box around the turned one: absolute values add up how far each side
    // reaches along x and y. A square of side 2 turned by 45 degrees needs about 2.83 each way.
    const Vec2 size = glm::abs(Vec2(transform[0]) * Size().x) + glm::abs(Vec2(transform[1]) * Size().y);
    return Around(transform * Vec4(Center(), 0, 1), size);
}

Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

Vec3 Normalized(Vec3 v) {
    return UnitOrZero(v);
}

Vec2 Normalized(Vec2 v) {
    return UnitOrZero(v);
}

Quat TurnAbout(Vec3 axis, float degrees) {
    axis = Normalized(axis);
    return axis == Vec3(0) ? Quat() : glm::angleAxis(degrees * kDegToRad, axis);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 radians = degrees * kDegToRad;
    // The rightmost turn is applied first: z, then x, then y.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the entry slightly past 1, where asin would give NaN.
    const float pitch = WrapDegrees(std::asin(glm::clamp(-m[2].y, -1.f, 1.f)));
    // Looking straight up or down, yaw and roll are the same turn: call it all yaw.
    if (std::abs(m[2].y) > 0.999999f) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat Facing(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    Vec3 x = Normalized(glm::cross(up, z));
    // When up runs along forward their cross product vanishes, so another axis has to supply the
    // sideways direction.
    if (x == Vec3(0)) x = Normalized(glm::cross(z, std::abs(z.z) < 0.9f ? kForward : kUp));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat Slerp(Quat from, Quat to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Scaling the columns of the rotation makes the scale act first, along the object's own axes,
    // then the turn and then the shift.
    return {Vec4(m[0] * scale.x, 0), Vec4(m[1] * scale.y, 0), Vec4(m[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace ql
