#pragma once

#include <string_view>

#include "platform/render/Light.h"
#include "platform/render/View.h"
#include "platform/render/gl/Program.h"

namespace ql {

/// A program that draws `Mesh`es, in one of the variants of Shaders.h.
class MeshProgram : public gl::Program {
public:
    enum class Variant { Still, Shadowed, Shimmering, Posed };

    MeshProgram(std::string_view vertexSource, std::string_view fragmentSource, Variant variant);

    /// Puts it to use, with the camera and the light set.
    void Begin(const View& view, const Lighting& lighting) const;
};

}  // namespace ql
