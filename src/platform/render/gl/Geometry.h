#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "platform/render/gl/Handle.h"

namespace ql::gl {

/// One input of a vertex shader. Its location is its place in the list that Geometry is given.
struct Attribute {
    enum class Type { Float, UnitByte, Byte };  ///< UnitByte reads 0 to 255 as 0 to 1

    int components;
    Type type;
    std::size_t offset;
};

/// Indexed triangles on the GPU. Upload once for a mesh, or every frame for a batch.
class Geometry {
public:
    Geometry(std::size_t vertexSize, std::initializer_list<Attribute> attributes);

    template <typename Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    /// Uploads every four vertices, given in order round their edge, as a quad of six indices.
    template <typename Vertex>
    void UploadQuads(const std::vector<Vertex>& vertices) {
        Upload(vertices, QuadIndices(vertices.size() / 4));
    }

    void Draw() const { Draw(0, indexCount_); }
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;

    /// Triangles drawn by all geometry since the process started.
    static std::uint64_t TrianglesDrawn();

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);
    std::span<const std::uint32_t> QuadIndices(std::size_t quads);

    Handle layout_;
    Handle vertices_;
    Handle indices_;
    std::size_t indexCount_ = 0;
    std::vector<std::uint32_t> quadIndices_;
};

}  // namespace ql::gl
