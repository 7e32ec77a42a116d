#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Node.h"
#include "platform/render/model/Piece.h"

namespace ql {

/// Rigid pieces on bones, as docs/models.md describes them. Its meshes are built when they are first wanted.
class Model {
public:
    static constexpr int kMostBones = 40;

    enum class Detail { Shadow, Normal, CloseUp };

    struct Bone {
        std::string name;
        int parent = -1;  ///< always earlier in the list
        Vec3 at;
        Vec3 turn;
        Vec3 scale{1};
    };

    /// From a path below assets/models, or a whole description. Equal ones are read once.
    static std::shared_ptr<const Model> Load(const Node& pathOrDescription);

    Model(float scale, std::vector<Bone> bones, std::vector<Piece> pieces);

    float Scale() const { return scale_; }
    const std::vector<Bone>& Bones() const { return bones_; }
    /// From each bone's space to the model's, at rest. A model without bones has one entry all the same.
    const std::vector<Mat4>& RestPose() const { return restPose_; }
    const std::shared_ptr<const Mesh>& MeshAt(Detail detail) const;

private:
    float scale_;
    std::vector<Bone> bones_;
    std::vector<Piece> pieces_;
    std::vector<Mat4> restPose_;
    mutable std::array<std::shared_ptr<const Mesh>, 3> meshes_;
};

inline void ReadValue(const Node& node, std::shared_ptr<const Model>& model) {
    model = Model::Load(node);
}

}  // namespace ql
