#pragma once

#include "platform/core/Math.h"
#include "platform/render/gl/Handle.h"

namespace ql::gl {

/// Stands in for the screen, with smooth edges, where the window itself offers no multisampling.
class Multisampler {
public:
    explicit Multisampler(glm::ivec2 size);

    static bool IsNeeded();

    glm::ivec2 Size() const { return size_; }
    void Bind() const;
    /// Puts what has been drawn on the screen, and leaves the screen bound.
    void Resolve() const;

private:
    glm::ivec2 size_;
    Handle samples_;
    Handle depths_;

    Handle drawn_;
};

}  // namespace ql::gl
