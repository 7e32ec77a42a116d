/*
 * Works a written description into a tree of properties, component fields and children, one layer
 * over another. `Apply` lays down the used template first, then the shorthands, then the object's
 * own keys, so that later layers override earlier ones. Children go through `ApplyChild`, which
 * walks to the addressed child and calls `Apply` on it. Shorthands and shared fields have to be
 * registered before a description uses them, since an unregistered key is an error.
 */
#include "platform/scene/Blueprint.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/core/Assets.h"

namespace ql {
namespace {

// `Apply` hands the same depth on to shorthands and children, so a circle of templates that runs
// through a child is caught too.
constexpr int kDeepestUse = 32;
constexpr std::string_view kProperties[] = {"name", "at", "turn", "scale", "active", "tag", "layer"};
constexpr std::string_view kDirectives[] = {"use", "with", "params", "before", "children"};

// A local static exists from the first call on, so static initializers in other files can register
// in any order. The map keeps views of its keys, so their text has to outlive it.
std::map<std::string_view, Blueprint::Expansion>& Shorthands() {
    static std::map<std::string_view, Blueprint::Expansion> shorthands;
    return shorthands;
}

std::map<std::string_view, std::vector<std::string>>& SharedFields() {
    static std::map<std::string_view, std::vector<std::string>> fields;
    return fields;
}

bool IsRemoval(const Node& node) {
    return node.IsScalar() && node.Text() == "remove";
}

/// The path to the first descendant with that key; empty when there is none.
std::string PathTo(const Blueprint& blueprint, std::string_view key) {
    // Searches depth first: with a child `a` that holds `x`, followed by a child `x`, the key `x`
    // gives "a/x".
    for (const Blueprint& child : blueprint.children) {
        if (child.key == key) return child.key;
        if (const std::string below = PathTo(child, key); !below.empty()) return child.key + '/' + below;
    }
    return {};
}

/// The description with its `params` filled in from `arguments`, or else from their defaults.
Node WithParameters(const Node& description, const Node& arguments) {
    const Node& defaults = description["params"];
    if (!defaults) return description;
    std::vector<Node::Entry> values = defaults.Entries();
    // Goes by the declared names; an absent or null argument leaves the default.
    for (auto& [name, value] : values) {
        if (arguments[name]) value = arguments[name];
    }
    std::vector<Node::Entry> body = description.Entries();
    // The `Apply` that follows a `Use` fills in parameters again; with `params` gone it finds
    // nothing to do.
    std::erase_if(body, [](const Node::Entry& entry) { return entry.first == "params"; });
    return Node::Map(std::move(body), description).Substituted(Node::Map(std::move(values)));
}

}  // namespace

bool Blueprint::AddShorthand(std::string_view key, Expansion expand) {
    return Shorthands().emplace(key, expand).second;
}

bool Blueprint::AddSharedField(std::string_view key, std::vector<std::string> components) {
    return SharedFields().emplace(key, std::move(components)).second;
}

void Blueprint::Apply(const Node& written, int depth) {
    const Node description = WithParameters(written, {});
    if (const Node& use = description["use"]) Use(use, description["with"], depth);
    for (const auto& [name, value] : description.Entries()) {
        if (value && Shorthands().contains(name)) Apply(Shorthands().at(name)(value), depth);
    }
    for (const auto& [name, value] : description.Entries()) {
        if (std::isupper(static_cast<unsigned char>(name[0]))) {
            ApplyComponent(name, value);
        } else if (std::ranges::count(kProperties, name)) {
            // A null leaves what a template or shorthand has set.
            if (value) properties = properties.MergedWith(Node::Map({{name, value}}));
        } else if (!std::ranges::count(kDirectives, name) && !Shorthands().contains(name) &&
                   !SharedFields().contains(name)) {
            value.Fail(fmt::format("unknown key \"{}\"", name));
        }
    }
    // Waits until the loop above has added and removed components: the choice of holder depends on
    // which are there, and this way the order of the keys doesn't matter.
    for (const auto& [name, value] : description.Entries()) {
        if (value && SharedFields().contains(name)) ApplySharedField(name, value);
    }
    for (const auto& [path, child] : description["children"].Entries()) ApplyChild(path, child, depth);
}

void Blueprint::Use(const Node& path, const Node& arguments, int depth) {
    if (depth > kDeepestUse) path.Fail("templates use one another in a circle");
    const Node used = Assets::Load("templates/" + path.Text() + ".yaml", path);
    // `WithParameters` would pass over an undeclared argument in silence, so it is caught here.
    for (const auto& [name, value] : arguments.Entries()) {
        if (!std::ranges::count(used["params"].Entries(), name, &Node::Entry::first)) {
            value.Fail(fmt::format("{} has no parameter \"{}\"", path.Text(), name));
        }
    }
    Apply(WithParameters(used, arguments), depth + 1);
}

void Blueprint::ApplyComponent(const std::string& name, const Node& fields) {
    const auto component = std::ranges::find(components, name, &Node::Entry::first);
    if (IsRemoval(fields)) {
        if (component == components.end()) fields.Fail(fmt::format("there is no {} to remove", name));
        components.erase(component);
    } else if (component == components.end()) {
        components.emplace_back(name, Node::Map(fields.Entries(), fields));
    } else if (fields) {
        component->second = component->second.MergedWith(fields);
    }
}

void Blueprint::ApplySharedField(const std::string& name, const Node& value) {
    const std::vector<std::string>& holders = SharedFields().at(name);
    // The order of `holders` decides, not that of `components`: with holders A, B and an object
    // that has B and then A, the field goes to A.
    const auto holder = std::ranges::find_first_of(holders, components, {}, {}, &Node::Entry::first);
    ApplyComponent(holder == holders.end() ? holders.back() : *holder, Node::Map({{name, value}}, value));
}

void Blueprint::ApplyChild(std::string_view path, const Node& description, int depth) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    if (name.starts_with('~')) {
        const std::string found = PathTo(*this, name.substr(1));
        if (found.empty()) description.Fail(fmt::format("there is no descendant \"{}\"", name.substr(1)));
        // With `x` found at "a/x", the path "~x/y" goes on as "a/x/y".
        return ApplyChild(found + std::string(path.substr(name.size())), description, depth);
    }
    auto child = std::ranges::find(children, name, &Blueprint::key);
    // Only the last step of a path may make a child, and only when it isn't a removal.
    if (child == children.end() && (slash != path.npos || IsRemoval(description))) {
        description.Fail(fmt::format("there is no child \"{}\"", name));
    }
    if (slash != path.npos) return child->ApplyChild(path.substr(slash + 1), description, depth);
    if (IsRemoval(description)) {
        children.erase(child);
        return;
    }
    if (child == children.end()) {
        // Counts only for a new child; one that exists keeps its place.
        const Node& before = description["before"];
        const auto place = before ? std::ranges::find(children, before.Text(), &Blueprint::key) : children.end();
        if (before && place == children.end()) before.Fail("there is no such sibling");
        // Inserting may move the siblings in memory, so the iterator is taken anew.
        child = children.insert(place, {.key = std::string(name)});
    }
    child->Apply(description, depth);
}

}  // namespace ql
