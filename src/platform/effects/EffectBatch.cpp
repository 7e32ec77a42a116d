/*
 * Turns quads and loose corners into one list of vertices, with colours packed into bytes, and
 * draws the list with a single program and atlas. `Begin` starts a list, `SetShift` and the `Add`
 * calls fill it, and `Draw` sends it off. Quads are drawn in the order in which they were added.
 */
#include "platform/effects/EffectBatch.h"

namespace ql {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
layout(location = 3) in vec4 gain;
uniform mat4 worldToClip;
out vec2 vUv;
out vec3 vTint;
out vec4 vGain;
void main() {
    vUv = uv;
    vTint = tint.rgb;
    vGain = gain;
    gl_Position = worldToClip * vec4(position, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
in vec3 vTint;
in vec4 vGain;
out vec4 color;
void main() {
    vec4 shape = texture(atlas, vUv);
    color = vec4(vTint * (shape.r - shape.g) + shape.g, shape.a) * vGain;
})";

using enum gl::Attribute::Type;

glm::u8vec4 ToBytes(Vec4 color) {
    // The half makes the cut to whole numbers round to the nearest: 0.5 becomes 128.
    return glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace

EffectBatch::EffectBatch()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Corner), {{3, Float, offsetof(Corner, position)},
                                 {2, Float, offsetof(Corner, share)},
                                 {4, UnitByte, offsetof(Corner, ink.tint)},
                                 {4, UnitByte, offsetof(Corner, ink.gain)}}) {}

// The shift stays as it was, so set it before adding.
void EffectBatch::Begin(const View& view, float alpha) {
    view_ = view;
    alpha_ = alpha;
    vertices_.clear();
}

EffectBatch::Ink EffectBatch::InkOf(const Look& look, const Color& color, float alpha, const Color& shade) const {
    const float opacity = Clamp01(color.a * alpha * shade.a * alpha_);
    // Opacity scales the colour along with the alpha, as premultiplied colour needs. A fully
    // additive look gets an alpha of 0: it gives light and covers nothing.
    return {ToBytes({color.r, color.g, color.b, 1}),
            ToBytes(Vec4(shade.r, shade.g, shade.b, 1 - look.additive) * opacity)};
}

Vec3 EffectBatch::Across(Vec3 direction) const {
    const Vec2 onScreen = Normalized(Vec2(glm::dot(direction, view_.right), glm::dot(direction, view_.up)));
    // A direction straight at the camera has no length on the screen, so any answer would do, and
    // the view's right is taken.
    return onScreen == Vec2(0) ? view_.right : view_.right * onScreen.y - view_.up * onScreen.x;
}

void EffectBatch::Add(const Look& look, const std::array<Corner, 4>& corners) {
    const Rect area = atlas_.AreaOf(look.shape);
    for (const Corner& corner : corners) {
        vertices_.push_back(
            {corner.position + shift_ - view_.forward * look.nearer, area.At(corner.share), corner.ink});
    }
}

void EffectBatch::Add(const Look& look, Quad quad, Ink ink) {
    // Invisible quads cost no vertices.
    if (ink.gain == glm::u8vec4(0)) return;
    Vec3 right = view_.right;
    Vec3 top = view_.up;
    if (quad.facing == QuadFacing::Floor) {
        const Vec3 level = Normalized(WithY(quad.ahead, 0));
        // Pointing straight up or down leaves no direction on the floor.
        top = level == Vec3(0) ? kForward : level;
        right = {top.z, 0, -top.x};
    } else {
        if (quad.facing == QuadFacing::Ahead) {
            right = Across(quad.ahead);
            // The direction as seen on the screen, a quarter turn back from `right`.
            top = view_.up * glm::dot(right, view_.right) - view_.right * glm::dot(right, view_.up);
        }
        // Far enough forward that the floor doesn't cut off its lower edge.
        quad.center -= view_.forward * (std::max(quad.size.x, quad.size.y) * 0.3f);
    }
    const float cos = std::cos(quad.turn * kDegToRad);
    const float sin = std::sin(quad.turn * kDegToRad);
    // Half the size, as the corners lie on both sides of the centre. At a turn of 90, the top
    // points to where the right was, which is clockwise.
    const Vec3 x = (right * cos - top * sin) * (quad.size.x / 2);
    const Vec3 y = (top * cos + right * sin) * (quad.size.y / 2);
    Add(look, {{{quad.center - x - y, {0, 0}, ink},
                {quad.center + x - y, {1, 0}, ink},
                {quad.center + x + y, {1, 1}, ink},
                {quad.center - x + y, {0, 1}, ink}}});
}

void EffectBatch::Draw() {
    if (vertices_.empty()) return;
    program_.Use();
    program_.Set("worldToClip", view_.worldToClip);
    atlas_.Bind();
    geometry_.UploadQuads(vertices_);
    geometry_.Draw();
}

}  // namespace ql
