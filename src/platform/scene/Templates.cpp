/*
 * Turns descriptions into objects, and objects into copies, in two passes: first the whole tree of
 * objects and components, then the components' fields, so that a field can refer to anything in
 * the tree. Load keeps one dormant original per path for Clone to copy, while Build detaches what
 * it has built and uses it directly. Clone and Build both end in Place, which sets the pose, hands
 * the tree to its parent and only then refreshes activity.
 */
#include "platform/scene/Templates.h"

#include <algorithm>
#include <map>

#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/scene/Blueprint.h"
#include "platform/scene/Layers.h"
#include "platform/scene/World.h"

namespace ql {
namespace {

struct Originals {
    std::map<std::string, Ref<Object>> byPath;
};

std::string FileOf(const std::string& path) {
    return "templates/" + path + ".yaml";
}

// Two numbers scale x and y and leave z at 1, so [2, 3] gives (2, 3, 1).
Vec3 ReadScale(const Node& node) {
    return node.IsList() && node.Items().size() == 2 ? Vec3(node.As<Vec2>(), 1) : node.Or(Vec3(1));
}

// A single number is a turn about y in degrees: 90 is read as (0, 90, 0).
Quat ReadTurn(const Node& node) {
    return FromEuler(node.IsScalar() ? Vec3(0, node.As<float>(), 0) : node.Or(Vec3()));
}

// Reading a description and cloning both go through this list, so a field that Describe leaves out
// is neither loaded nor copied.
Members MembersOf(Component& component, bool& enabled) {
    Members members;
    members.Field("enabled", enabled);
    component.Describe(members);
    return members;
}

}  // namespace

Ref<Object> Templates::Load(const std::string& path, const Node& wantedBy) {
    // A reference into the map stays valid while nested loads add other paths, so BuildDormant can
    // fill it in early.
    Ref<Object>& original = Global<Originals>().byPath[path];
    // The last part of the path is the default name: "ui/Button" gives "Button". Without a slash,
    // rfind's npos plus 1 wraps to 0 and the whole path is used.
    if (!original) BuildDormant(Assets::Load(FileOf(path), wantedBy), path.substr(path.rfind('/') + 1), &original);
    return original;
}

bool Templates::Exists(const std::string& path) {
    return Assets::Exists(FileOf(path));
}

Ref<Object> Templates::Clone(const std::string& path, const Placement& placement) {
    return Clone(*Load(path), placement);
}

Ref<Object> Templates::Clone(const Object& original, const Placement& placement) {
    CloneMap clones;
    std::unique_ptr<Object> copy = CopyObjects(original, clones);
    CopyFields(original, *copy, clones);
    copy->name += "(Clone)";
    return Place(std::move(copy), placement);
}

Ref<Object> Templates::Build(const Node& description, const Placement& placement) {
    return Place(BuildDormant(description, "Object").Detach(), placement);
}

// `early` is set before any field is read, so that templates may refer to one another in a circle.
Object& Templates::BuildDormant(const Node& description, std::string name, Ref<Object>* early) {
    Blueprint blueprint{.key = std::move(name)};
    blueprint.Apply(description);
    Object& object = Global<World>().Dormant().Adopt(CreateObjects(blueprint, 0));
    if (early) *early = object;
    try {
        FillFields(blueprint, object);
    } catch (...) {
        // This also empties `early`, so the next Load of the path builds it again instead of
        // returning a half-filled original.
        object.DestroyNow();
        throw;
    }
    return object;
}

std::unique_ptr<Object> Templates::CreateObjects(const Blueprint& blueprint, int parentLayer) {
    const Node& properties = blueprint.properties;
    std::unique_ptr<Object> object(new Object(properties["name"].Or(blueprint.key)));
    object->tag = properties["tag"].Or(std::string());
    object->layer = properties["layer"] ? Layers::Read(properties["layer"]) : parentLayer;
    object->activeSelf_ = properties["active"].Or(true);
    object->pose_ = {properties["at"].Or(Vec3()), ReadTurn(properties["turn"]), ReadScale(properties["scale"])};
    for (const auto& [key, fields] : blueprint.components) {
        // The part from '#' on is dropped, so "Sprite" and "Sprite#2" create two components of the
        // same type under distinct keys.
        std::unique_ptr<Component> component = ComponentTypes::Create(key.substr(0, key.find('#')));
        if (!component) fields.Fail("there is no component \"" + key + '"');
        object->Install(std::move(component));
    }
    for (const Blueprint& child : blueprint.children) object->Adopt(CreateObjects(child, object->layer));
    return object;
}

void Templates::FillFields(const Blueprint& blueprint, Object& object) {
    // Components and children are paired with the blueprint by index. This relies on CreateObjects
    // having added them in the same order.
    for (size_t i = 0; i < blueprint.components.size(); ++i) {
        Component& component = *object.components_[i];
        MembersOf(component, component.enabled_).Read(blueprint.components[i].second, object);
    }
    for (size_t i = 0; i < blueprint.children.size(); ++i) FillFields(blueprint.children[i], *object.children_[i]);
}

std::unique_ptr<Object> Templates::CopyObjects(const Object& original, CloneMap& clones) {
    std::unique_ptr<Object> copy(new Object(original.name));
    copy->tag = original.tag;
    copy->layer = original.layer;
    copy->activeSelf_ = original.activeSelf_;
    copy->pose_ = original.pose_;
    // Objects and components are both noted with their copies, for Remap to look up once the tree
    // is complete.
    clones[&original] = copy.get();
    for (const auto& component : original.components_) {
        clones[component.get()] = &copy->Install(ComponentTypes::CreateLike(*component));
    }
    for (const auto& child : original.children_) copy->Adopt(CopyObjects(*child, clones));
    return copy;
}

void Templates::CopyFields(const Object& original, Object& copy, const CloneMap& clones) {
    for (size_t i = 0; i < original.components_.size(); ++i) {
        Component& from = *original.components_[i];
        Component& to = *copy.components_[i];
        const Members members = MembersOf(to, to.enabled_);
        members.CopyFrom(MembersOf(from, from.enabled_));
        // Must follow CopyFrom, after which the fields still refer to the original's parts. Things
        // outside the copied tree have no entry in the map.
        members.Remap(clones);
    }
    for (size_t i = 0; i < original.children_.size(); ++i) {
        CopyFields(*original.children_[i], *copy.children_[i], clones);
    }
}

Ref<Object> Templates::Place(std::unique_ptr<Object> object, const Placement& placement) {
    Object::Pose& pose = object->pose_;
    pose = {placement.position.value_or(pose.position), placement.rotation.value_or(pose.rotation),
            placement.scale.value_or(pose.scale)};
    Object& parent = placement.parent ? *placement.parent : Global<World>().MainScene();
    const Ref<Object> placed = parent.Adopt(std::move(object));
    // Comes last, so that components coming to life here find the final parent and pose. Their
    // code may destroy the object, which leaves the returned Ref empty.
    placed->RefreshActivity();
    return placed;
}

}  // namespace ql
