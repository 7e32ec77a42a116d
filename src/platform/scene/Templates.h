#pragma once

#include <string>

#include "platform/core/Node.h"
#include "platform/scene/Members.h"

namespace ql {

struct Blueprint;

/// Where a clone goes. All of it is applied before the clone's components are created.
struct Placement {
    /// None makes the clone a root of the main scene.
    Ref<Object> parent;
    /// Local to the parent; each keeps the original's when not given.
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
    std::optional<Vec3> scale;
};

/// Makes objects from the descriptions in assets/templates (see docs/templates.md), and from one another.
class Templates {
public:
    /// The template's original: a dormant object outside every scene, built once and only there to be cloned.
    static Ref<Object> Load(const std::string& path, const Node& wantedBy = {});
    static bool Exists(const std::string& path);

    /// Copies an original or a live object, with references inside it pointed at the copy. Its name gains "(Clone)".
    static Ref<Object> Clone(const Object& original, const Placement& placement = {});
    static Ref<Object> Clone(const std::string& path, const Placement& placement = {});

    /// Makes live objects straight from a description.
    static Ref<Object> Build(const Node& description, const Placement& placement = {});

private:
    friend class World;

    static Object& BuildDormant(const Node& description, std::string name, Ref<Object>* early = nullptr);
    static std::unique_ptr<Object> CreateObjects(const Blueprint& blueprint, int parentLayer);
    static void FillFields(const Blueprint& blueprint, Object& object);
    static std::unique_ptr<Object> CopyObjects(const Object& original, CloneMap& clones);
    static void CopyFields(const Object& original, Object& copy, const CloneMap& clones);
    static Ref<Object> Place(std::unique_ptr<Object> object, const Placement& placement);
};

}  // namespace ql
