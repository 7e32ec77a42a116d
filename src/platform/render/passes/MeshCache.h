#pragma once

#include <map>
#include <memory>

#include "platform/render/gl/Geometry.h"

namespace ql {

struct Mesh;

/// Keeps a copy on the GPU of every mesh that has been drawn, for as long as the mesh lives.
class MeshCache {
public:
    enum class Part { Body, Trim, All };

    void Draw(const std::shared_ptr<const Mesh>& mesh, Part part);
    void DropUnused();

private:
    std::map<std::weak_ptr<const Mesh>, gl::Geometry, std::owner_less<>> uploaded_;
};

}  // namespace ql
