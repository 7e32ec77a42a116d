/*
 * Keeps the tree of objects, decides which are active, and works out their poses. `children_` owns
 * each object and `parent_` points back, so an object changes place only through `Detach` and
 * `Adopt`. Changes of place or of the active flag end in `RefreshActivity`, which settles the
 * flags of the whole subtree before it runs hooks. Matrices are cached: a change marks the subtree
 * stale, and the next request computes them anew. Poses set in fixed steps are blended for drawing
 * only.
 */
#include "platform/scene/Object.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Global.h"
#include "platform/core/Time.h"
#include "platform/scene/Component.h"
#include "platform/scene/World.h"

namespace ql {
namespace {

/// Nothing travels this far in one fixed step unless it teleports.
constexpr float kLongestGlide = 2.5f;

Vec3 DivideOrZero(Vec3 value, Vec3 divisor) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = divisor[axis] != 0 ? value[axis] / divisor[axis] : 0;
    return value;
}

}  // namespace

Object::Object(std::string objectName) : name(std::move(objectName)) {}

Object::~Object() = default;

Ref<Object> Object::Create(std::string name, Ref<Object> parent) {
    Object& holder = parent ? *parent : Global<World>().MainScene();
    Object& object = holder.Adopt(std::unique_ptr<Object>(new Object(std::move(name))));
    object.RefreshActivity();
    return object;
}

std::string Object::Path() const {
    return Parent() ? parent_->Path() + "/" + name : name;
}

void Object::SetActive(bool active) {
    if (std::exchange(activeSelf_, active) != active) RefreshActivity();
}

void Object::RefreshActivity() {
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // Two passes let a component's `OnEnabled` rely on the others in the list having had their
    // `OnCreated`. A hook may destroy some of them, so each `Ref` is checked again.
    for (const Ref<Component> component : affected) {
        if (component) component->CreateIfDue();
    }
    for (const Ref<Component> component : affected) {
        if (component) component->RefreshRunning();
    }
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
    // An unchanged object ends the walk, since its descendants depend on nothing else above it. No
    // hook runs here, so the lists hold still during the loops.
    const bool active = activeSelf_ && !dying_ && (!parent_ || parent_->active_);
    if (std::exchange(active_, active) == active) return;
    Snap();
    for (const auto& component : components_) {
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : children_) child->SpreadActivity(affected);
}

void Object::Destroy(float delay) {
    doomed_ |= delay <= 0;
    Global<World>().Doom(*this, delay);
}

void Object::DestroyNow() {
    // Hooks below may call this again; `dying_` turns the second call away, and also makes
    // `RefreshActivity` count the tree as inactive.
    if (!IsAlive() || std::exchange(dying_, true)) return;
    RefreshActivity();
    // Inactive ones are included, as they may have been created earlier.
    for (const Ref<Component> component : GetAllInChildren<Component>(Search::IncludeInactive)) {
        if (component) component->NotifyDestroyed();
    }
    // Comes after the hooks, during which `Ref`s still have to hold. `Bury` then takes over the
    // ownership that `Detach` gives up.
    RetireTree();
    Global<World>().Bury(Detach());
}

void Object::RetireTree() {
    Retire();
    for (const auto& component : components_) component->Retire();
    for (const auto& child : children_) child->RetireTree();
}

void Object::KeepAcrossScenes() {
    Object& kept = Global<World>().KeptScene();
    if (!Parent() && parent_ != &kept) MoveUnder(kept, Keep::LocalPose);
}

Ref<Object> Object::Root() {
    return Parent() ? parent_->Root() : this;
}

Object& Object::SceneRoot() {
    // Climbs `parent_`, which reaches the scene itself, where `Root` stops at the top-level object
    // below it.
    return parent_ ? parent_->SceneRoot() : *this;
}

void Object::SetParent(Ref<Object> parent, Keep keep) {
    Object& holder = parent ? *parent : SceneRoot();
    // A cycle would leave the tree owning itself, cut off from its scene.
    if (holder.IsWithin(*this)) throw std::logic_error(Path() + " cannot be put inside itself");
    if (&holder != parent_) MoveUnder(holder, keep);
}

void Object::MoveUnder(Object& parent, Keep keep) {
    if (!IsAlive() || dying_) return;
    // Has to be worked out before `Detach`, while the world pose still includes the old parent. A
    // world scale of 2 under a parent of 4 becomes a local 0.5.
    if (keep == Keep::WorldPose) {
        pose_ = {parent.PointToLocal(Position()), glm::inverse(parent.Rotation()) * Rotation(),
                 DivideOrZero(WorldScale(), parent.WorldScale())};
    }
    parent.Adopt(Detach());
    Snap();
    RefreshActivity();
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->parent_ = this;
    child->InvalidateWorldMatrix();
    return *children_.emplace_back(std::move(child));
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. The returned pointer is the sole owner, so dropping it destroys the subtree.
    const auto place = parent_->children_.begin() + SiblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

std::vector<Ref<Object>> Object::Children() const {
    std::vector<Ref<Object>> children;
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

int Object::SiblingIndex() const {
    if (!parent_) return 0;
    return std::ranges::find(parent_->children_, this, &std::unique_ptr<Object>::get) - parent_->children_.begin();
}

Ref<Object> Object::Find(std::string_view path) {
    // Takes one step per call: "../~Door/Lock" goes to the parent, to its first descendant Door,
    // and to that one's child Lock. A step that leads nowhere ends the search empty.
    const size_t slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    Ref<Object> next;
    if (step == ".") {
        next = this;
    } else if (step == "..") {
        next = Parent();
    } else if (step.starts_with('~')) {
        next = FindDescendant(step.substr(1));
    } else {
        const auto child = std::ranges::find(children_, step, &Object::name);
        if (child != children_.end()) next = child->get();
    }
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
}

Ref<Object> Object::FindDescendant(std::string_view descendantName) const {
    for (const auto& child : children_) {
        if (child->name == descendantName) return child.get();
        if (const Ref<Object> match = child->FindDescendant(descendantName)) return match;
    }
    return nullptr;
}

Component& Object::Install(std::unique_ptr<Component> component) {
    component->owner_ = this;
    return *components_.emplace_back(std::move(component));
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = Install(std::move(component));
    attached.CreateIfDue();
    attached.RefreshRunning();
}

// Outside fixed steps, or in the step of a `Snap`, the earlier pose takes the value too, so that
// channel doesn't glide. Otherwise the first change in a step saves the old pose and later ones
// leave it: x at 0, set to 1 and then to 2, glides from 0 to 2.
template <class T>
void Object::ChangePose(T Pose::*channel, const T& value) {
    const int64_t step = Time::StepCount();
    if (!Time::InFixedStep() || snappedInStep_ == step) {
        earlierPose_.*channel = value;
    } else if (std::exchange(movedInStep_, step) != step) {
        earlierPose_ = pose_;
    }
    pose_.*channel = value;
    InvalidateWorldMatrix();
}

void Object::SetLocalPosition(Vec3 position) {
    ChangePose(&Pose::position, position);
}

void Object::SetLocalRotation(Quat rotation) {
    ChangePose(&Pose::rotation, glm::normalize(rotation));
}

void Object::SetLocalScale(Vec3 scale) {
    ChangePose(&Pose::scale, scale);
}

Quat Object::Rotation() const {
    return Parent() ? parent_->Rotation() * pose_.rotation : pose_.rotation;
}

Vec3 Object::WorldScale() const {
    return parent_ ? parent_->WorldScale() * pose_.scale : pose_.scale;
}

void Object::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? parent_->PointToLocal(position) : position);
}

void Object::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Object::LookAt(Vec3 point) {
    const Vec3 direction = Normalized(point - Position());
    if (direction != Vec3(0)) SetRotation(Facing(direction));
}

Vec3 Object::PointToLocal(Vec3 world) const {
    // Undoes position, rotation and scale in that order, the parents' first. At position 10 with
    // scale 2 and no rotation, 14 becomes (14 - 10) / 2 = 2.
    const Vec3 inParent = Parent() ? parent_->PointToLocal(world) : world;
    return DivideOrZero(glm::inverse(pose_.rotation) * (inParent - pose_.position), pose_.scale);
}

// Nothing below a stale object is fresh, so the walk can stop at the first one.
void Object::InvalidateWorldMatrix() {
    drawnInFrame_ = -1;
    if (std::exchange(worldStale_, true)) return;
    for (const auto& child : children_) child->InvalidateWorldMatrix();
}

void Object::UpdateWorldMatrix() const {
    world_ = Compose(pose_.position, pose_.rotation, pose_.scale);
    if (Parent()) world_ = parent_->WorldMatrix() * world_;
    worldStale_ = false;
    ++poseVersion_;
}

const Mat4& Object::DrawMatrix() const {
    if (drawnInFrame_ == Time::FrameCount()) return drawn_;
    WorldMatrix();  // Only a fresh object hears that an ancestor has moved.
    drawnInFrame_ = Time::FrameCount();
    // The earlier pose counts only if it was saved in the latest step. A jump of 2.5 or more is
    // drawn at its end at once.
    if (movedInStep_ == Time::StepCount() && glm::distance(earlierPose_.position, pose_.position) < kLongestGlide) {
        const float blend = Time::StepBlend();
        drawn_ =
            Compose(Lerp(earlierPose_.position, pose_.position, blend),
                    Slerp(earlierPose_.rotation, pose_.rotation, blend), Lerp(earlierPose_.scale, pose_.scale, blend));
    } else {
        drawn_ = Compose(pose_.position, pose_.rotation, pose_.scale);
    }
    // Takes the parent's drawn matrix, not its world matrix, so children glide along with it.
    if (Parent()) drawn_ = parent_->DrawMatrix() * drawn_;
    return drawn_;
}

void Object::Snap() {
    movedInStep_ = -1;
    // Makes `ChangePose` treat the rest of this step as a teleport as well, so placing an object
    // right after it is activated or given a new parent doesn't make it glide.
    snappedInStep_ = Time::StepCount();
    InvalidateWorldMatrix();
}

}  // namespace ql
