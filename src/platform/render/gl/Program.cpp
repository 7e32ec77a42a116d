/*
 * Compiles and links a pair of shaders and sets their uniforms. The constructor either yields a
 * linked program or throws with the log, and the handles free what was made so far. Use must come
 * before Set, because GL writes uniforms to the program in use while their locations are looked up
 * in this one.
 */
#include "platform/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <array>
#include <stdexcept>
#include <string>

namespace ql::gl {
namespace {

// The version directive has to open the source, so the prelude can only follow it.
constexpr std::string_view kHeader = "#version 300 es\nprecision highp float;\n";

using InfoLog = std::array<char, 2048>;

Handle Compile(GLenum stage, std::string_view prelude, std::string_view source) {
    Handle shader(glCreateShader(stage), glDeleteShader);
    const std::string text = std::string(kHeader).append(prelude).append("\n").append(source);
    const char* characters = text.c_str();
    // A null length array makes GL read up to the terminating zero, which c_str provides.
    glShaderSource(shader.Name(), 1, &characters, nullptr);
    glCompileShader(shader.Name());

    GLint compiled = GL_FALSE;
    glGetShaderiv(shader.Name(), GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        // Starts as zeros, so an empty log still reads as an empty string; a longer log is cut to
        // fit.
        InfoLog log{};
        glGetShaderInfoLog(shader.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("a shader does not compile: ") + log.data());
    }
    return shader;
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view prelude)
    : program_(glCreateProgram(), glDeleteProgram) {
    // Both shader handles end with the constructor. GL keeps an attached shader until its program
    // is deleted, so the linked program is unaffected.
    const Handle vertex = Compile(GL_VERTEX_SHADER, prelude, vertexSource);
    const Handle fragment = Compile(GL_FRAGMENT_SHADER, prelude, fragmentSource);
    glAttachShader(program_.Name(), vertex.Name());
    glAttachShader(program_.Name(), fragment.Name());
    glLinkProgram(program_.Name());

    GLint linked = GL_FALSE;
    glGetProgramiv(program_.Name(), GL_LINK_STATUS, &linked);
    if (linked == GL_FALSE) {
        InfoLog log{};
        glGetProgramInfoLog(program_.Name(), log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("shaders do not link: ") + log.data());
    }
}

void Program::Use() const {
    glUseProgram(program_.Name());
}

void Program::Set(const char* uniform, float value) const {
    glUniform1f(Locate(uniform), value);
}

void Program::Set(const char* uniform, const Vec2& value) const {
    glUniform2fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec3& value) const {
    glUniform3fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Vec4& value) const {
    glUniform4fv(Locate(uniform), 1, &value.x);
}

void Program::Set(const char* uniform, const Mat4& value) const {
    Set(uniform, std::span(&value, 1));
}

// Fills an array uniform from its first element. The matrices lie in memory column by column, as
// GL expects, so they are not transposed.
void Program::Set(const char* uniform, std::span<const Mat4> values) const {
    // An empty span has no front to point at.
    if (values.empty()) return;
    glUniformMatrix4fv(Locate(uniform), static_cast<GLsizei>(values.size()), GL_FALSE, &values.front()[0].x);
}

// Asks GL on each call. An unknown name gives -1, which the glUniform calls ignore.
int Program::Locate(const char* uniform) const {
    return glGetUniformLocation(program_.Name(), uniform);
}

}  // namespace ql::gl
