#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace ql {

class Component;

/// Whether a search also looks into objects that are switched off.
enum class Search { ActiveOnly, IncludeInactive };

/// What stays the same when an object changes its parent.
enum class Keep { WorldPose, LocalPose };

/// A thing in a scene: a name, a pose relative to its parent, its children and its components, all of which it owns.
class Object final : public Tracked {
public:
    ~Object() override;

    /// A new, active, empty object. Without a parent it joins the main scene.
    static Ref<Object> Create(std::string name, Ref<Object> parent = nullptr);

    std::string name;
    std::string tag;
    int layer = 0;

    /// "Root/Child/Name", for messages.
    std::string Path() const;

    // Life

    /// The object's own switch.
    bool IsActiveSelf() const { return activeSelf_; }
    /// Switched on, along with all its ancestors, and in a scene.
    bool IsActive() const { return active_; }
    void SetActive(bool active);
    /// Takes effect at the end of the frame, or of the first frame `delay` game seconds from now.
    void Destroy(float delay = 0);
    /// Whether it goes at the end of this frame.
    bool IsDoomed() const { return doomed_; }
    /// Every `Ref` to it dies at once; the memory stays until the end of the frame.
    void DestroyNow();
    /// Lets a root object outlive its scene. Does nothing to one that has a parent.
    void KeepAcrossScenes();

    // Hierarchy

    Ref<Object> Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// The topmost ancestor, or the object itself.
    Ref<Object> Root();
    /// No parent makes it a root of the scene that it is in.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// True for the object itself too.
    bool IsWithin(const Object& ancestor) const;
    int ChildCount() const { return children_.size(); }
    /// Throws when there is no such child.
    Ref<Object> Child(int index) const { return children_.at(index).get(); }
    /// A copy of the list, so the loop may change the hierarchy.
    std::vector<Ref<Object>> Children() const;
    int SiblingIndex() const;
    /// The object at a path such as "Body/Title", "../Icon" or ".", active or not. A step "~Name" goes to the first
    /// descendant of that name.
    Ref<Object> Find(std::string_view path);
    Ref<Object> FindDescendant(std::string_view descendantName) const;

    // Components

    /// Adds a component; on an active object it is created and enabled before this returns.
    template <class T>
    Ref<T> Add() {
        auto component = std::make_unique<T>();
        const Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }
    /// The first component that is a `T`; empty when there is none.
    template <class T>
    Ref<T> Get() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetAll() const {
        std::vector<Ref<T>> matches;
        AppendMatches(matches);
        return matches;
    }
    /// Looks at this object, then below it, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::ActiveOnly) const {
        Ref<T> match;
        Walk(search, [&match](const Object& object) { return !(match = object.Get<T>()); });
        return match;
    }
    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<Ref<T>> matches;
        Walk(search, [&matches](const Object& object) {
            object.AppendMatches(matches);
            return true;
        });
        return matches;
    }
    /// Looks at this object, then up through its ancestors, active or not.
    template <class T>
    Ref<T> GetInParents() const {
        for (const Object* object = this; object; object = object->parent_) {
            if (const Ref<T> match = object->Get<T>()) return match;
        }
        return nullptr;
    }
    /// The live lists, for quick loops that change nothing.
    const std::vector<std::unique_ptr<Component>>& OwnedComponents() const { return components_; }
    const std::vector<std::unique_ptr<Object>>& OwnedChildren() const { return children_; }

    // Pose

    Vec3 LocalPosition() const { return pose_.position; }
    Quat LocalRotation() const { return pose_.rotation; }
    Vec3 LocalEuler() const { return ToEuler(pose_.rotation); }
    Vec3 LocalScale() const { return pose_.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return WorldMatrix()[3]; }
    Quat Rotation() const;
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to this object; exact unless a turned child has an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// Turns +z towards a point; does nothing when standing on it.
    void LookAt(Vec3 point);

    Vec3 PointToWorld(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 PointToLocal(Vec3 world) const;
    const Mat4& WorldMatrix() const {
        if (worldStale_) UpdateWorldMatrix();
        return world_;
    }
    /// Changes whenever the world pose may have, so that what depends on it can be cached.
    uint32_t PoseVersion() const {
        if (worldStale_) UpdateWorldMatrix();
        return poseVersion_;
    }

    /// Where to draw the object in this frame: what moved in the last fixed step is shown part of the way there.
    const Mat4& DrawMatrix() const;
    Vec3 DrawPosition() const { return DrawMatrix()[3]; }
    /// Draws this step's move as a jump. Activation, a new parent and a move of several units imply it.
    void Snap();

private:
    friend class Component;
    friend class Templates;
    friend class World;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    explicit Object(std::string objectName);

    Object& Adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> Detach();
    void MoveUnder(Object& parent, Keep keep);
    Object& SceneRoot();
    Component& Install(std::unique_ptr<Component> component);
    void Attach(std::unique_ptr<Component> component);
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void RetireTree();

    template <class T>
    void ChangePose(T Pose::*channel, const T& value);
    void InvalidateWorldMatrix();
    void UpdateWorldMatrix() const;

    template <class T>
    void AppendMatches(std::vector<Ref<T>>& matches) const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
    }
    /// Visits this object and those below it until `visit` returns false.
    template <class Visit>
    bool Walk(Search search, const Visit& visit) const {
        if (!visit(*this)) return false;
        for (const auto& child : children_) {
            if (search == Search::ActiveOnly && !child->activeSelf_) continue;
            if (!child->Walk(search, visit)) return false;
        }
        return true;
    }

    /// A root object's parent is its scene's hidden root, which has none.
    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool doomed_ = false;
    bool dying_ = false;

    Pose pose_;
    /// The pose before fixed step number `movedInStep_`.
    Pose earlierPose_;
    int64_t movedInStep_ = -1;
    int64_t snappedInStep_ = -1;
    mutable bool worldStale_ = true;
    mutable uint32_t poseVersion_ = 0;
    mutable Mat4 world_;
    mutable int64_t drawnInFrame_ = -1;
    mutable Mat4 drawn_;
};

}  // namespace ql
