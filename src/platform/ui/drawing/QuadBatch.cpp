/*
 * Quads wait in one list until the texture or the clip changes, or a flush is asked for, and then
 * go out in a single draw. Since a change first draws what came before it, quads land in the order
 * they were added. The window size is read at the flush, not when a quad is added.
 */
#include "platform/ui/drawing/QuadBatch.h"

#include <GLES3/gl3.h>

namespace ql {
namespace {

constexpr const char* kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 tint;
uniform vec2 window;
out vec2 vUv;
flat out vec4 vTint;
void main() {
    vUv = uv;
    vTint = tint;
    gl_Position = vec4(position / window * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 vUv;
flat in vec4 vTint;
out vec4 color;
void main() {
    color = texture(atlas, vUv) * vTint;
})";

using enum gl::Attribute::Type;

}  // namespace

QuadBatch::QuadBatch()
    : program_(kVertexShader, kFragmentShader),
      geometry_(sizeof(Vertex), {{2, Float, offsetof(Vertex, position)},
                                 {2, Float, offsetof(Vertex, uv)},
                                 {4, UnitByte, offsetof(Vertex, tint)}}) {}

void QuadBatch::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    // The waiting quads were added under the old clip.
    Flush();
    clip_ = clip;
}

void QuadBatch::Add(const gl::Texture& texture, const std::array<Vertex, 4>& corners) {
    if (&texture != texture_) Flush();
    texture_ = &texture;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Colours are already multiplied by alpha, so they are added whole, and a tint of zero alpha
    // only adds light. The target keeps its own alpha.
    glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    Scissor(clip_);
    program_.Use();
    program_.Set("window", window_);
    texture_->Bind();
    geometry_.UploadQuads(vertices_);
    geometry_.Draw();
    vertices_.clear();
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

void QuadBatch::Scissor(const Rect& clip) {
    const glm::ivec2 corner = glm::round(clip.min);
    // An inverted clip becomes empty, since GL refuses negative sizes. Rounding the edges before
    // subtracting makes 10.4 to 20.6 start at 10 and span 11.
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(clip.max)) - corner, 0);
    glEnable(GL_SCISSOR_TEST);
    glScissor(corner.x, corner.y, size.x, size.y);
}

}  // namespace ql
