#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/Geometry.h"

namespace ql {

struct Mesh;

/// Keeps a copy on the GPU of every mesh that has been drawn, for as long as the mesh lives.
class MeshCache {
public:
    enum class Part { Body, All };

    void Draw(const std::shared_ptr<const Mesh>& mesh, Part part);
    /// Its indices are those of the body, then those of the trim.
    const gl::Geometry& GeometryOf(const std::shared_ptr<const Mesh>& mesh);
    void DropUnused();

private:
    std::map<std::weak_ptr<const Mesh>, gl::Geometry, std::owner_less<>> uploaded_;
};

}  // namespace ql
