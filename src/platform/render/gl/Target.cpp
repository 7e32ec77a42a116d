/*
 * Pairs a texture with a framebuffer that draws into it, and redirects drawing for the lifetime of
 * a Scope. Only colour is attached, so depth tests have no effect there.
 */
#include "platform/render/gl/Target.h"

#include <GLES3/gl3.h>

namespace ql::gl {
Handle NewFramebuffer() {
    GLuint name = 0;
    glGenFramebuffers(1, &name);
    return {name, [](GLuint old) { glDeleteFramebuffers(1, &old); }};
}

Target::Target(const Texture::Options& options) : picture_(options), framebuffer_(NewFramebuffer()) {
    // Attaching needs the framebuffer bound; the scope puts the earlier one back afterwards.
    const Scope scope(*this);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture_.Name(), 0);
}

// Remembers the current binding and viewport, so scopes may nest as long as they end in reverse
// order.
Target::Scope::Scope(const Target& target) {
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previousFramebuffer_);
    glGetIntegerv(GL_VIEWPORT, previousViewport_);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer_.Name());
    glViewport(0, 0, target.picture_.Width(), target.picture_.Height());
}

Target::Scope::~Scope() {
    glBindFramebuffer(GL_FRAMEBUFFER, previousFramebuffer_);
    glViewport(previousViewport_[0], previousViewport_[1], previousViewport_[2], previousViewport_[3]);
}

}  // namespace ql::gl
