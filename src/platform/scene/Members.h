#pragma once

#include <array>
#include <optional>
#include <typeindex>
#include <unordered_map>

#include "platform/core/Node.h"
#include "platform/scene/Component.h"

// A component lists its fields and handlers once, in its .cpp file:
//
//     QL_COMPONENT(Coupon);
//
//     void Coupon::Describe(Members& members) {
//         QL_FIELDS(m_Input, label_Result);
//         QL_HANDLERS(OnClick_Submit, OnClick_Close);
//     }
//
// A field is anything with a `ReadValue`; a `Ref` to an object or component; an `Action`; a struct with its own
// `Describe`; or a vector, array or optional of those. Its key is its name, less a trailing underscore. A handler takes
// no argument, or one readable value. A derived component calls its base's `Describe` first. Only listed fields are
// copied to a clone.

/// Makes the component known to templates, under its class name.
#define QL_COMPONENT(Type)                                                \
    static const bool kRegistered##Type = ::ql::ComponentTypes::Register( \
        #Type, typeid(Type), []() -> std::unique_ptr<::ql::Component> { return std::make_unique<Type>(); })
#define QL_FIELDS(...) QL_EACH(QL_ONE_FIELD, __VA_ARGS__) static_assert(true)
#define QL_HANDLERS(...) QL_EACH(QL_ONE_HANDLER, __VA_ARGS__) static_assert(true)

#define QL_ONE_FIELD(name) members.Field(#name, name);
#define QL_ONE_HANDLER(name) members.Handler(#name, this, &std::remove_pointer_t<decltype(this)>::name);
#define QL_EACH(macro, ...) QL_RESCAN(QL_RESCAN(QL_EACH_STEP(macro, __VA_ARGS__)))
#define QL_EACH_STEP(macro, first, ...) macro(first) __VA_OPT__(QL_EACH_AGAIN QL_PARENTHESES(macro, __VA_ARGS__))
#define QL_EACH_AGAIN() QL_EACH_STEP
#define QL_PARENTHESES ()
#define QL_RESCAN(...) QL_RESCAN_4(QL_RESCAN_4(QL_RESCAN_4(QL_RESCAN_4(__VA_ARGS__))))
#define QL_RESCAN_4(...) QL_RESCAN_1(QL_RESCAN_1(QL_RESCAN_1(QL_RESCAN_1(__VA_ARGS__))))
#define QL_RESCAN_1(...) __VA_ARGS__

namespace ql {

/// The component classes that templates can name.
class ComponentTypes {
public:
    using Factory = std::unique_ptr<Component> (*)();

    static bool Register(std::string_view name, std::type_index type, Factory factory);
    /// Null for an unknown name.
    static std::unique_ptr<Component> Create(std::string_view name);
    static std::unique_ptr<Component> CreateLike(const Component& component);
    static bool IsNamed(const Component& component, std::string_view name);
};

/// The clone of each object and component in a tree that is being cloned.
using CloneMap = std::unordered_map<const Tracked*, Tracked*>;

/// How a field of type `T` is read from a template, and how a copy of it is pointed into the clone.
template <class T>
struct FieldTraits {
    static void Read(T& field, const Node& node, Object&) { ReadValue(node, field); }
    static void Remap(T&, const CloneMap&) {}
};

/// Collects what a `Describe` lists.
class Members {
public:
    Members() = default;
    /// Looks for one handler.
    Members(std::string_view handler, Node argument) : wantedHandler_(handler), argument_(std::move(argument)) {}

    template <class T>
    void Field(std::string_view name, T& field) {
        static constexpr Operations kOperations{
            [](void* to, const Node& node, Object& owner) { FieldTraits<T>::Read(*static_cast<T*>(to), node, owner); },
            [](void* to, const void* from) { *static_cast<T*>(to) = *static_cast<const T*>(from); },
            [](void* to, const CloneMap& clones) { FieldTraits<T>::Remap(*static_cast<T*>(to), clones); }};
        AddField(name, &field, kOperations);
    }

    template <class T, class Result, class Class, class... Parameter>
    void Handler(std::string_view name, T* component, Result (Class::*method)(Parameter...)) {
        if (name != wantedHandler_) return;
        CheckArgument(sizeof...(Parameter));
        handler_ = Bind(component, method, argument_.As<std::remove_cvref_t<Parameter>>()...);
    }

    /// Fills the fields that `values` names. Paths start at `owner`.
    void Read(const Node& values, Object& owner) const;
    void CopyFrom(const Members& source) const;
    void Remap(const CloneMap& clones) const;
    const Action& FoundHandler() const { return handler_; }

private:
    struct Operations {
        void (*read)(void* field, const Node& node, Object& owner);
        void (*assign)(void* field, const void* source);
        void (*remap)(void* field, const CloneMap& clones);
    };
    struct Listed {
        std::string_view name;
        void* address;
        const Operations* operations;
    };

    void AddField(std::string_view name, void* address, const Operations& operations);
    void CheckArgument(bool wanted) const;

    std::vector<Listed> fields_;
    std::string_view wantedHandler_;
    Node argument_;
    Action handler_;
};

/// The handler of that name on the first of the object's components that has one; empty when none does.
Action FindHandler(Object& object, std::string_view name, const Node& argument = {});

/// The object that a reference in a template names: a path from `owner`, or "/Path" for another template.
Object& ResolveReference(const Node& reference, Object& owner);
/// The references that "Path/*" stands for; any other node as it is.
Node ExpandWildcard(const Node& list, Object& owner);

template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& field, const Node& node, Object& owner) {
        if constexpr (std::is_same_v<T, Object>) {
            field = ResolveReference(node, owner);
        } else {
            field = node.Text() == "^" ? owner.GetInParents<T>() : ResolveReference(node, owner).template Get<T>();
            if (!field) node.Fail("\"" + node.Text() + "\" has no component of the field's type");
        }
    }
    static void Remap(Ref<T>& field, const CloneMap& clones) {
        if (const auto clone = clones.find(field.Get()); clone != clones.end()) field = static_cast<T*>(clone->second);
    }
};

template <>
struct FieldTraits<Action> {
    /// "Component.Handler", "Component.Handler(argument)" or "Path:Component.Handler".
    static void Read(Action& field, const Node& node, Object& owner);
    static void Remap(Action& field, const CloneMap& clones);
};

template <class T>
requires requires(T record, Members members) {
    record.Describe(members);
}
struct FieldTraits<T> {
    static void Read(T& field, const Node& node, Object& owner) { Of(field).Read(node, owner); }
    static void Remap(T& field, const CloneMap& clones) { Of(field).Remap(clones); }
    static Members Of(T& record) {
        Members members;
        record.Describe(members);
        return members;
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& field, const Node& node, Object& owner) {
        FieldTraits<T>::Read(field.emplace(), node, owner);
    }
    static void Remap(std::optional<T>& field, const CloneMap& clones) {
        if (field) FieldTraits<T>::Remap(*field, clones);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    /// A single value stands for a list of one; a null item keeps the default.
    static void Read(std::vector<T>& field, const Node& node, Object& owner) {
        const Node list = ExpandWildcard(node, owner);
        field.clear();
        for (const Node& item : list.IsList() ? list.Items() : std::vector{list}) {
            T value{};
            if (item) FieldTraits<T>::Read(value, item, owner);
            field.push_back(std::move(value));
        }
    }
    static void Remap(std::vector<T>& field, const CloneMap& clones) {
        if constexpr (std::is_class_v<T>) {
            for (T& item : field) FieldTraits<T>::Remap(item, clones);
        }
    }
};

template <class T, size_t N>
struct FieldTraits<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const Node& node, Object& owner) {
        std::vector<T> items;
        FieldTraits<std::vector<T>>::Read(items, node, owner);
        if (items.size() != N) node.Fail("expected " + std::to_string(N) + " items");
        std::move(items.begin(), items.end(), field.begin());
    }
    static void Remap(std::array<T, N>& field, const CloneMap& clones) {
        for (T& item : field) FieldTraits<T>::Remap(item, clones);
    }
};

}  // namespace ql
