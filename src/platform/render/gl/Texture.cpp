/*
 * Creates, fills and binds two-dimensional textures with one or four bytes per pixel. Each change
 * binds the texture to unit 0 first, replacing what was bound there.
 */
#include "platform/render/gl/Texture.h"

#include <GLES3/gl3.h>

namespace ql::gl {
namespace {

Handle NewTexture() {
    GLuint name = 0;
    glGenTextures(1, &name);
    return {name, [](GLuint old) { glDeleteTextures(1, &old); }};
}

// Must agree with the internal format chosen in the constructor, R8 with red and RGBA8 with RGBA.
GLenum Channels(Texture::Format format) {
    return format == Texture::Format::Red ? GL_RED : GL_RGBA;
}

}  // namespace

Texture::Texture(const Options& options)
    : texture_(NewTexture()), width_(options.width), height_(options.height), format_(options.format) {
    Bind();
    // Rows are packed without gaps. At the default alignment of 4, a red row 5 pixels wide would
    // be read as 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format_ == Format::Red ? GL_R8 : GL_RGBA8, width_, height_, 0, Channels(format_),
                 GL_UNSIGNED_BYTE, options.pixels);
    const GLint wrap = options.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    // A filter that uses mipmaps would leave the texture incomplete until BuildMipmaps has run.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

void Texture::Write(const PixelRect& area, const void* pixels) {
    Bind();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height, Channels(format_), GL_UNSIGNED_BYTE,
                    pixels);
}

void Texture::BuildMipmaps() {
    Bind();
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}

void Texture::Bind(int unit) const {
    // The chosen unit stays active after this.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture_.Name());
}

}  // namespace ql::gl
