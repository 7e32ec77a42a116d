#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/render/model/Mesh.h"
#include "platform/scene/Component.h"

namespace ql {

class Model;

/// Many still models, merged into a few meshes the first time that they are drawn. Scenery has no outline, and its
/// ground takes shadows.
class Scenery : public Component {
public:
    /// One strip across the scenery, which is culled as a whole.
    struct Chunk {
        std::shared_ptr<Mesh> mesh = std::make_shared<Mesh>();
        std::shared_ptr<Mesh> casters = std::make_shared<Mesh>();
        /// So many indices at the start of the mesh's body are of what stands too high to take shadows.
        std::size_t standing = 0;
        Vec3 lowest{INFINITY};
        Vec3 highest{-INFINITY};
    };
    using Chunks = std::map<int, Chunk>;

    void Describe(Members& members) override;
    const Chunks& Baked();

protected:
    /// Calls `Place` for each model: here, just for the field `model`.
    virtual void Build();
    void Place(const Model& model, const Mat4& pose, Vec3 tint = Vec3(1));

private:
    void OnEnabled() override;
    void OnDisabled() override;

    std::shared_ptr<const Model> model_;
    std::optional<Chunks> chunks_;
};

}  // namespace ql
