#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>
#include <string_view>

// Space: y up, z forward, x right. A positive turn about y takes +z to +x. Angles are in degrees.
// Vectors start at zero and rotations at identity (GLM_FORCE_CTOR_INIT).
namespace ql {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265f;
inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline const Vec3 kRight{1, 0, 0};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kForward{0, 0, 1};

/// A colour with straight alpha, each channel from 0 to 1. White by default.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);
    static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
        return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

/// An upright rectangle.
struct Rect {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    /// The point at these shares of the width and height, from the bottom left.
    Vec2 At(Vec2 share) const { return min + Size() * share; }

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }
    Rect Overlap(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Joined(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    Rect Grown(Vec2 margin) const { return {min - margin, max + margin}; }
    /// The smallest one that holds this one once it is transformed.
    Rect Transformed(const Mat4& transform) const;

    friend bool operator==(const Rect&, const Rect&) = default;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.f, 1.f);
}

/// Blends from `from` to `to`; `t` is clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}
Color Lerp(const Color& from, const Color& to, float t);

/// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec3 Normalized(Vec3 v);
Vec2 Normalized(Vec2 v);
inline Vec3 WithY(Vec3 v, float y) {
    return {v.x, y, v.z};
}

/// A turn about `axis`; no turn when the axis is zero.
Quat TurnAbout(Vec3 axis, float degrees);
/// Turns about z, then x, then y.
Quat FromEuler(Vec3 degrees);
/// The angles of `FromEuler`, each in [0, 360).
Vec3 ToEuler(Quat rotation);
/// The rotation that takes +z to `forward`; no turn when `forward` is zero.
Quat Facing(Vec3 forward, Vec3 up = kUp);
/// Turns the short way round; `t` is clamped to [0, 1].
Quat Slerp(Quat from, Quat to, float t);

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace ql
