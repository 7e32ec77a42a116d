/*
 * Keeps a vertex buffer, an index buffer and the layout that ties them together. The constructor
 * records the attributes once, an upload replaces the contents of both buffers, and Draw then
 * needs only the layout. Quads share one growing index pattern, and a count of triangles runs
 * across all instances.
 */
#include "platform/render/gl/Geometry.h"

#include <GLES3/gl3.h>

namespace ql::gl {
namespace {

std::uint64_t trianglesDrawn = 0;

Handle NewLayout() {
    GLuint name = 0;
    glGenVertexArrays(1, &name);
    return {name, [](GLuint old) { glDeleteVertexArrays(1, &old); }};
}

Handle NewBuffer() {
    GLuint name = 0;
    glGenBuffers(1, &name);
    return {name, [](GLuint old) { glDeleteBuffers(1, &old); }};
}

// With a buffer bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

}  // namespace

Geometry::Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes)
    : layout_(NewLayout()), vertices_(NewBuffer()), indices_(NewBuffer()) {
    // The layout must be bound first, because it records the index buffer and, with each attribute
    // pointer, the vertex buffer bound at that moment.
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_.Name());
    GLuint location = 0;
    for (const Attribute& attribute : attributes) {
        const GLenum type = attribute.type == Attribute::Type::Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
        glEnableVertexAttribArray(location);
        // Only UnitByte is normalised; Byte reaches the shader as 0 to 255.
        glVertexAttribPointer(location++, attribute.components, type, attribute.type == Attribute::Type::UnitByte,
                              static_cast<GLsizei>(vertexSize), BufferOffset(attribute.offset));
    }
}

void Geometry::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(layout_.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(std::uint32_t)));
    trianglesDrawn += indexCount / 3;
}

std::uint64_t Geometry::TrianglesDrawn() {
    return trianglesDrawn;
}

void Geometry::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    // The first upload is taken for a mesh that stays. Once there are indices, another upload
    // marks a batch that changes often.
    const GLenum usage = indexCount_ == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // Binding the layout also brings back its index buffer, so that one is not bound here.
    glBindVertexArray(layout_.Name());
    glBindBuffer(GL_ARRAY_BUFFER, vertices_.Name());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
    indexCount_ = indices.size();
}

// The pattern only grows, so smaller batches reuse its start. Quad 1 gives 4 5 6 4 6 7. The span
// is valid until a later call grows the vector.
std::span<const std::uint32_t> Geometry::QuadIndices(std::size_t quads) {
    for (auto quad = static_cast<std::uint32_t>(quadIndices_.size() / 6); quad < quads; ++quad) {
        for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) quadIndices_.push_back(quad * 4 + corner);
    }
    return std::span(quadIndices_).first(quads * 6);
}

}  // namespace ql::gl
