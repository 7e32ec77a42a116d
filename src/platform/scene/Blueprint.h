#pragma once

#include <string>
#include <vector>

#include "platform/core/Node.h"

/// Adds a key to object descriptions. `expand` turns the key's value into a description, which the object's own keys
/// then override: `QL_SHORTHAND(click, ExpandClick);`
#define QL_SHORTHAND(key, expand) static const bool kShorthand_##key = ::ql::Blueprint::AddShorthand(#key, expand)

namespace ql {

/// The description of an object with every `use`, shorthand and override worked in.
struct Blueprint {
    using Expansion = Node (*)(const Node& value);

    static bool AddShorthand(std::string_view key, Expansion expand);
    /// Adds a key that sets the field of that name on the first of these components that the object has. When it has
    /// none, it is given the last.
    static bool AddSharedField(std::string_view key, std::vector<std::string> components);

    /// Lays a description over what is there so far.
    void Apply(const Node& description, int depth = 0);

    std::string key;
    /// Name, pose, tag, layer and whether it is active.
    Node properties = Node::Map({});
    /// The fields of each component, under its key: the class name, with "#2" and so on for further ones.
    std::vector<Node::Entry> components;
    std::vector<Blueprint> children;

private:
    void Use(const Node& path, const Node& arguments, int depth);
    void ApplyComponent(const std::string& name, const Node& fields);
    void ApplySharedField(const std::string& name, const Node& value);
    void ApplyChild(std::string_view path, const Node& description, int depth);
};

}  // namespace ql
