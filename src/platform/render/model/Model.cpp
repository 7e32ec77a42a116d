/*
 * Turns a description into a shared model, works out its bones' rest matrices, and builds its
 * triangles on demand. Loading looks in a global library first and reads the description when
 * nothing is there yet. Meshes stay in bone space without the model's scale, which comes in
 * through the rest pose.
 */
#include "platform/render/model/Model.h"

#include <map>

#include "platform/core/Global.h"
#include "platform/render/model/ModelReader.h"

namespace ql {
namespace {

struct Library {
    std::map<std::string, std::shared_ptr<const Model>> bySpelling;
};

std::string Spelling(const Node& node) {
    if (node.IsScalar()) return node.Text();
    std::string text;
    if (node.IsList()) {
        for (const Node& item : node.Items()) text += Spelling(item) + ',';
    } else {
        for (const auto& [key, value] : node.Entries()) text += key + ':' + Spelling(value) + ',';
    }
    return '(' + text + ')';
}

bool Shows(const Piece& piece, Model::Detail detail) {
    if (detail == Model::Detail::Shadow && !piece.outlined) return false;
    return detail == Model::Detail::CloseUp || !piece.closeUpOnly;
}

}  // namespace

std::shared_ptr<const Model> Model::Load(const Node& pathOrDescription) {
    // If reading throws, the entry stays empty, so the next call for the same description tries
    // again.
    std::shared_ptr<const Model>& model = Global<Library>().bySpelling[Spelling(pathOrDescription)];
    if (!model) model = std::make_shared<Model>(ReadModel(pathOrDescription));
    return model;
}

Model::Model(float scale, std::vector<Bone> bones, std::vector<Piece> pieces)
    : scale_(scale), bones_(std::move(bones)), pieces_(std::move(pieces)) {
    const Mat4 rig = Compose({}, {}, Vec3(scale_));
    for (const Bone& bone : bones_) {
        // The scale enters at the roots and reaches other bones through their parents, whose
        // matrices must already be in the list.
        const Mat4 parent = bone.parent < 0 ? rig : restPose_.at(bone.parent);
        restPose_.push_back(parent * Compose(bone.at, FromEuler(bone.turn), bone.scale));
    }
    // Pieces without a bone keep index 0, so a matrix has to be there for them.
    if (bones_.empty()) restPose_.push_back(rig);
}

const std::shared_ptr<const Mesh>& Model::MeshAt(Detail detail) const {
    // In the order of `Detail`, whose values index this.
    constexpr std::array kFineness{0.6f, 1.f, 2.f};
    const auto level = static_cast<std::size_t>(detail);
    if (!meshes_[level]) {
        Mesh mesh;
        for (const Piece& piece : pieces_) {
            if (Shows(piece, detail)) piece.AddTo(mesh, kFineness[level]);
        }
        meshes_[level] = std::make_shared<Mesh>(std::move(mesh));
    }
    return meshes_[level];
}

}  // namespace ql
