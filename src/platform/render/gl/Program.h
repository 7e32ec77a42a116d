#pragma once

#include <span>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/gl/Handle.h"

namespace ql::gl {

/// A linked pair of shaders. The sources leave out the version and precision lines.
class Program {
public:
    /// Throws with the compiler's message when a source is wrong. `prelude` is put before both sources.
    Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude = {});

    void Use() const;

    /// These set a uniform of the program in use; one that the shaders lack is ignored.

    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, const Vec2& value) const;
    void Set(const char* uniform, const Vec3& value) const;
    void Set(const char* uniform, const Vec4& value) const;
    void Set(const char* uniform, const Mat4& value) const;
    void Set(const char* uniform, std::span<const Mat4> values) const;

private:
    int Locate(const char* uniform) const;

    Handle program_;
};

}  // namespace ql::gl
