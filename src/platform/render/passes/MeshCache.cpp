#include "platform/render/passes/MeshCache.h"

#include "platform/render/model/Mesh.h"

namespace ql {
namespace {

gl::Geometry Upload(const Mesh& mesh) {
    using enum gl::Attribute::Type;
    gl::Geometry geometry(sizeof(MeshVertex), {{3, Float, offsetof(MeshVertex, position)},
                                               {3, Float, offsetof(MeshVertex, normal)},
                                               {3, Float, offsetof(MeshVertex, swell)},
                                               {4, UnitByte, offsetof(MeshVertex, color)},
                                               {4, Byte, offsetof(MeshVertex, finish)}});
    std::vector<std::uint32_t> indices = mesh.body;
    indices.insert(indices.end(), mesh.trim.begin(), mesh.trim.end());
    geometry.Upload(mesh.vertices, indices);
    return geometry;
}

}  // namespace

void MeshCache::Draw(const std::shared_ptr<const Mesh>& mesh, Part part) {
    auto entry = uploaded_.find(mesh);
    if (entry == uploaded_.end()) entry = uploaded_.emplace(mesh, Upload(*mesh)).first;
    const gl::Geometry& geometry = entry->second;
    switch (part) {
        case Part::Body: return geometry.Draw(0, mesh->body.size());
        case Part::Trim: return geometry.Draw(mesh->body.size(), mesh->trim.size());
        case Part::All: return geometry.Draw();
    }
}

void MeshCache::DropUnused() {
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace ql
