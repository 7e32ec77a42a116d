#pragma once

#include "platform/render/gl/Handle.h"
#include "platform/render/gl/Texture.h"

namespace ql::gl {

Handle NewFramebuffer();

/// A texture that can be drawn into.
class Target {
public:
    explicit Target(const Texture::Options& options);

    /// Sends drawing here for as long as it lives, then back to where it went before.
    class Scope {
    public:
        explicit Scope(const Target& target);
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope();

    private:
        int previousFramebuffer_ = 0;
        int previousViewport_[4] = {};
    };

    const Texture& Picture() const { return picture_; }

private:
    Texture picture_;
    Handle framebuffer_;
};

}  // namespace ql::gl
