#include "platform/render/gl/Multisampler.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/Target.h"

namespace ql::gl {
namespace {

/// Every OpenGL ES 3 device has this many.
constexpr int kSamples = 4;

Handle NewRenderbuffer(GLenum format, int samples, glm::ivec2 size) {
    GLuint name = 0;
    glGenRenderbuffers(1, &name);
    glBindRenderbuffer(GL_RENDERBUFFER, name);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
    return {name, [](GLuint old) { glDeleteRenderbuffers(1, &old); }};
}

void Attach(const Handle& framebuffer, GLenum attachment, const Handle& renderbuffer) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer.Name());
}

void Copy(GLuint from, GLuint to, glm::ivec2 size) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace

Multisampler::Multisampler(glm::ivec2 size)
    : size_(size),
      samples_(NewRenderbuffer(GL_RGBA8, kSamples, size)),
      depths_(NewRenderbuffer(GL_DEPTH_COMPONENT24, kSamples, size)),
      pixels_(NewRenderbuffer(GL_RGBA8, 0, size)),
      drawn_(NewFramebuffer()),
      resolved_(NewFramebuffer()) {
    Attach(resolved_, GL_COLOR_ATTACHMENT0, pixels_);
    Attach(drawn_, GL_COLOR_ATTACHMENT0, samples_);
    Attach(drawn_, GL_DEPTH_ATTACHMENT, depths_);
}

bool Multisampler::IsNeeded() {
    GLint samples = 0;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glGetIntegerv(GL_SAMPLES, &samples);
    return samples < 2;
}

void Multisampler::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, drawn_.Name());
}

// Samples resolve only into their own format, which the screen's may not be.
void Multisampler::Resolve() const {
    Copy(drawn_.Name(), resolved_.Name(), size_);
    Copy(resolved_.Name(), 0, size_);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace ql::gl
