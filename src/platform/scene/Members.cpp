/*
 * Creates components by class name and connects what their `Describe` lists to the text of
 * templates. `Describe` hands a `Members` the address of each field, and reading, copying and
 * remapping work through those addresses, so a `Members` must not outlive what it describes. For a
 * clone, `CopyFrom` comes first and `Remap` second. References and handlers are looked up among
 * live objects, so the objects they name have to exist by then.
 */
#include "platform/scene/Members.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "platform/core/Strings.h"
#include "platform/scene/Templates.h"

namespace ql {
namespace {

// Templates look a type up by name; cloning and name checks start from a component and look up its
// type.
struct Registry {
    struct Type {
        std::string_view name;
        ComponentTypes::Factory create;
    };

    std::map<std::string_view, ComponentTypes::Factory> byName;
    std::unordered_map<std::type_index, Type> byType;
};

Registry& Types() {
    static Registry registry;
    return registry;
}

Action HandlerOf(Component& component, std::string_view name, const Node& argument) {
    // `Describe` offers every handler it lists, and only the wanted name is bound. A later match
    // replaces an earlier one, so a derived class that calls its base's `Describe` first overrides
    // it.
    Members members(name, argument);
    component.Describe(members);
    return members.FoundHandler();
}

Component* NearestNamed(Ref<Object> object, std::string_view type) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->OwnedComponents()) {
            if (ComponentTypes::IsNamed(*component, type)) return component.get();
        }
    }
    return nullptr;
}

}  // namespace

bool ComponentTypes::Register(std::string_view name, std::type_index type, Factory factory) {
    Types().byName.emplace(name, factory);
    return Types().byType.emplace(type, Registry::Type{name, factory}).second;
}

std::unique_ptr<Component> ComponentTypes::Create(std::string_view name) {
    const auto type = Types().byName.find(name);
    return type == Types().byName.end() ? nullptr : type->second();
}

std::unique_ptr<Component> ComponentTypes::CreateLike(const Component& component) {
    const auto type = Types().byType.find(typeid(component));
    if (type == Types().byType.end()) {
        throw std::logic_error(TypeName(typeid(component)) + " cannot be cloned without a QL_COMPONENT");
    }
    return type->second.create();
}

// Compares the exact class: a component isn't found under the name of its base.
bool ComponentTypes::IsNamed(const Component& component, std::string_view name) {
    const auto type = Types().byType.find(typeid(component));
    return type != Types().byType.end() && type->second.name == name;
}

void Members::AddField(std::string_view name, void* address, const Operations& operations) {
    if (name.ends_with('_')) name.remove_suffix(1);
    fields_.push_back({name, address, &operations});
}

void Members::CheckArgument(bool wanted) const {
    if (wanted && !argument_) argument_.Fail(fmt::format("{} needs an argument", wantedHandler_));
    if (!wanted && argument_) argument_.Fail(fmt::format("{} takes no argument", wantedHandler_));
}

void Members::Read(const Node& values, Object& owner) const {
    for (const auto& [key, value] : values.Entries()) {
        const auto field = std::ranges::find(fields_, key, &Listed::name);
        // A misspelled key fails even when its value is null; a known key with a null leaves the
        // field as it is.
        if (field == fields_.end()) value.Fail(fmt::format("there is no field \"{}\"", key));
        if (value) field->operations->read(field->address, value, owner);
    }
}

void Members::CopyFrom(const Members& source) const {
    for (size_t i = 0; i < fields_.size(); ++i) {
        // Fields are paired by position and assigned without a type check, so both lists must come
        // from the same `Describe`.
        fields_[i].operations->assign(fields_[i].address, source.fields_.at(i).address);
    }
}

void Members::Remap(const CloneMap& clones) const {
    for (const Listed& field : fields_) field.operations->remap(field.address, clones);
}

Action FindHandler(Object& object, std::string_view name, const Node& argument) {
    for (const auto& component : object.OwnedComponents()) {
        // A handler found with the wrong kind of argument fails in `CheckArgument`; the search
        // doesn't go on to the next component.
        if (Action handler = HandlerOf(*component, name, argument)) return handler;
    }
    return nullptr;
}

Object& ResolveReference(const Node& reference, Object& owner) {
    const std::string& path = reference.Text();
    const Ref<Object> object = path.starts_with('/') ? Templates::Load(path.substr(1), reference) : owner.Find(path);
    if (!object) reference.Fail(fmt::format("there is no \"{}\" from {}", path, owner.Path()));
    return *object;
}

Node ExpandWildcard(const Node& list, Object& owner) {
    if (!list.IsScalar() || !list.Text().ends_with("/*")) return list;
    const std::string parent = list.Text().substr(0, list.Text().size() - 2);
    std::vector<Node> paths;
    for (const Ref<Object> child : ResolveReference(Node::Scalar(parent, list), owner).Children()) {
        paths.push_back(Node::Scalar(parent + "/" + child->name, list));
    }
    return Node::List(std::move(paths), list);
}

void FieldTraits<Action>::Read(Action& field, const Node& node, Object& owner) {
    std::string call = node.Text();
    Node argument = Node::Absent(node);
    // Cut off before the splits, so a colon or dot in the argument doesn't count.
    // "Panel:Shop.Buy(1.5)" leaves "Panel:Shop.Buy" and the argument "1.5".
    if (const size_t open = call.find('('); open != call.npos && call.ends_with(')')) {
        argument = Node::Scalar(call.substr(open + 1, call.size() - open - 2), node);
        call.resize(open);
    }
    const std::vector<std::string> places = Split(call, ':');
    const std::vector<std::string> names = Split(places.back(), '.');
    if (places.size() > 2 || names.size() != 2) node.Fail("expected Component.Handler");

    Object& start = places.size() == 2 ? ResolveReference(Node::Scalar(places[0], node), owner) : owner;
    // Climbs from the starting object and takes the first component of that class; if that one
    // lacks the handler, the search doesn't climb further.
    Component* component = NearestNamed(start, names[0]);
    if (!component) node.Fail(fmt::format("there is no {} at or above {}", names[0], start.Path()));
    field = HandlerOf(*component, names[1], argument);
    if (!field) node.Fail(fmt::format("{} has no handler \"{}\"", names[0], names[1]));
}

void FieldTraits<Action>::Remap(Action& field, const CloneMap& clones) {
    // A target outside the cloned tree isn't in the map, so the clone keeps calling the same one
    // as the original.
    if (const auto clone = clones.find(field.Target().Get()); clone != clones.end()) field.Retarget(*clone->second);
}

}  // namespace ql
