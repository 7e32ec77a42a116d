/*
 * Uploads a mesh when it is first asked for and hands back the same GPU geometry after that. An
 * entry outlives its mesh until DropUnused is called.
 */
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
    // The trim follows the body, so a count alone picks the part: with 300 body and 60 trim
    // indices, Body draws 300 and All 360.
    indices.insert(indices.end(), mesh.trim.begin(), mesh.trim.end());
    geometry.Upload(mesh.vertices, indices);
    return geometry;
}

}  // namespace

const gl::Geometry& MeshCache::GeometryOf(const std::shared_ptr<const Mesh>& mesh) {
    // Keys compare by owner and not by address, so a new mesh at a dead one's address can't find
    // the old geometry.
    auto entry = uploaded_.find(mesh);
    if (entry == uploaded_.end()) entry = uploaded_.emplace(mesh, Upload(*mesh)).first;
    return entry->second;
}

void MeshCache::Draw(const std::shared_ptr<const Mesh>& mesh, Part part) {
    GeometryOf(mesh).Draw(0, mesh->body.size() + (part == Part::All ? mesh->trim.size() : 0));
}

void MeshCache::DropUnused() {
    std::erase_if(uploaded_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace ql
