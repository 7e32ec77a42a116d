/*
 * Expands the `model` shorthand into a view plus a tree of bone objects, and later reads that tree
 * back to pose the model. The two halves meet only by name: `FindBones` looks for the rig and the
 * bones under the names that `ExpandModel` gave them, so a renamed object is not found. `LeanOf`
 * separately works out the shear that tilts a figure and what it holds towards a high camera.
 */
#include "platform/render/ModelView.h"

#include <fmt/core.h>

#include "platform/render/Roster.h"
#include "platform/render/View.h"
#include "platform/render/model/Model.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

/// The child that carries the model's scale and its bones.
constexpr const char* kRig = "Rig";

Node Numbers(Vec3 v) {
    const auto number = [](float value) { return Node::Scalar(fmt::format("{}", value)); };
    return Node::List({number(v.x), number(v.y), number(v.z)});
}

Node BonesBelow(const Model& model, int parent) {
    std::vector<Node::Entry> children;
    for (int index = 0; const Model::Bone& bone : model.Bones()) {
        if (bone.parent == parent) {
            children.emplace_back(bone.name, Node::Map({{"at", Numbers(bone.at)},
                                                        {"turn", Numbers(bone.turn)},
                                                        {"scale", Numbers(bone.scale)},
                                                        {"children", BonesBelow(model, index)}}));
        }
        // Counts the skipped bones too, because a bone names its parent by its place in the whole
        // list.
        ++index;
    }
    return Node::Map(std::move(children));
}

Node ExpandModel(const Node& value) {
    const auto model = Model::Load(value);
    const Node view = Node::Map({{"ModelView", Node::Map({{"model", value}}, value)}}, value);
    // Without bones there is no rig, and so the model's scale isn't applied by a child here.
    if (model->Bones().empty()) return view;
    const Node rig = Node::Map({{"scale", Numbers(Vec3(model->Scale()))}, {"children", BonesBelow(*model, -1)}});
    return view.MergedWith(Node::Map({{"children", Node::Map({{kRig, rig}})}}, value));
}

QL_SHORTHAND(model, ExpandModel);

}  // namespace

QL_COMPONENT(ModelView);

void ModelView::Describe(Members& members) {
    QL_FIELDS(model_, colorPow, lightLevel, outline, tint, castsShadow, lean);
}

float ModelView::*ModelView::FloatNamed(std::string_view name) {
    if (name == "_ColorPow") return &ModelView::colorPow;
    if (name == "_LightLevel") return &ModelView::lightLevel;
    if (name == "_Frost") return &ModelView::frost;
    if (name == "_Outline") return &ModelView::outline;
    throw std::invalid_argument(fmt::format("a model has no float called {}", name));
}

void ModelView::Pose(std::vector<Mat4>& boneToWorld) const {
    // The bones are looked up once, at the first pose, and kept.
    if (bones_.empty()) FindBones();
    boneToWorld.clear();
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        // A bone whose object isn't there falls back to its rest pose, carried along by the
        // model's own object.
        boneToWorld.push_back(bones_[i] ? bones_[i]->DrawMatrix() : Owner().DrawMatrix() * model_->RestPose()[i]);
    }
}

// A shear, not a turn, so that what stands on the floor stays on it.
Mat4 ModelView::LeanOf(const Object& object, const View& view) {
    constexpr float kLowestPitch = 45 * kDegToRad;
    const ModelView* figure = nullptr;
    for (const Object* holder = &object; holder; holder = holder->Parent().Get()) {
        const ModelView* shown = holder->Get<ModelView>().Get();
        // The walk goes on to the root, so the outermost figure wins: a boned weapon leans with
        // whoever holds it, about the same feet.
        if (shown && shown->model_ && !shown->model_->Bones().empty()) figure = shown;
    }
    const float pitch = std::asin(-view.forward.y);
    // The limit of 45 degrees also keeps the divisions by the sine below well away from zero.
    if (!figure || pitch < kLowestPitch) return Mat4(1);

    const float lowered = pitch - figure->lean * kDegToRad;
    Mat4 shear(1);
    // At a pitch of 60 and a lean of 20, `lowered` is 40: z gains (0.766 - 0.5) / 0.866 = 0.31 per
    // unit of height, and depth shrinks to 0.643 / 0.866 = 0.74. Height itself is untouched.
    shear[1].z = (std::cos(lowered) - std::cos(pitch)) / std::sin(pitch);
    shear[2].z = std::sin(lowered) / std::sin(pitch);
    const Vec3 feet = figure->Owner().DrawPosition();
    // Sheared about the feet, so that the figure stays where it stands.
    return glm::translate(glm::translate(Mat4(1), feet) * shear, -feet);
}

void ModelView::FindBones() const {
    for (const Model::Bone& bone : model_->Bones()) {
        // Parents must come before their children in the model's list, or `at` throws.
        const Ref<Object> parent = bone.parent < 0 ? Owner().Find(kRig) : bones_.at(bone.parent);
        bones_.push_back(parent ? parent->Find(bone.name) : nullptr);
    }
    // Rest poses beyond the named bones get empty refs, which `Pose` fills from the rest pose.
    bones_.resize(model_->RestPose().size());
}

void ModelView::OnEnabled() {
    if (model_) Roster<ModelView>::Join(*this);
}

void ModelView::OnDisabled() {
    Roster<ModelView>::Leave(*this);
}

}  // namespace ql
