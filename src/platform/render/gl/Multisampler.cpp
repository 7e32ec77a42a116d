/*
 * Offers a multisampled framebuffer to draw into and copies its colours to the window. IsNeeded
 * tells whether the window lacks samples of its own; then each frame goes Bind, draw, Resolve. The
 * constructor and IsNeeded also change which framebuffer is bound.
 */
#include "platform/render/gl/Multisampler.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/Target.h"

namespace ql::gl {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;

Handle NewRenderbuffer(GLenum format, glm::ivec2 size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    return {name, [](GLuint old) { glDeleteRenderbuffers(1, &old); }};
}

/// Samples resolve only into their own format.
GLenum ScreenFormat() {
    GLint alphaBits = 0;
    // The query answers for the bound framebuffer, so the window's must be bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_ALPHA_BITS, &alphaBits);
    return alphaBits > 0 ? GL_RGBA8 : GL_RGB8;
}

}  // namespace

Multisampler::Multisampler(glm::ivec2 size)
    : size_(size),
      samples_(NewRenderbuffer(ScreenFormat(), size)),
      depths_(NewRenderbuffer(GL_DEPTH_COMPONENT24, size)),
      drawn_(NewFramebuffer()) {
    // ScreenFormat left the window bound, so the new framebuffer must be bound before anything is
    // attached.
    Bind();
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, samples_.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depths_.Name());
}

bool Multisampler::IsNeeded() {
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    // Windows without multisampling may report 0 or 1.
    return samples < 2;
}

void Multisampler::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Name());
}

void Multisampler::Resolve() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, drawn_.Name());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Resolving samples needs equal rectangles, so the size must match the window's. Depths are
    // not copied.
    glBlitFramebuffer(0, 0, size_.x, size_.y, 0, 0, size_.x, size_.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ql::gl
