#pragma once

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Enum.h"
#include "platform/core/Math.h"

namespace ql {

/// A fault in an asset; its message names the file and line.
class AssetError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// One immutable value of a YAML document, which remembers where it was written. Cheap to copy.
/// A missing key or a YAML null gives an absent node: it tests false, and has no items and no entries.
class Node {
public:
    using Entry = std::pair<std::string, Node>;

    Node() = default;

    /// `file` is only for messages.
    static Node Parse(const std::string& yaml, const std::string& file = "<text>");
    /// Made-up nodes, whose faults are reported at `origin`.
    static Node Absent(const Node& origin);
    static Node Scalar(std::string text, const Node& origin = {});
    static Node List(std::vector<Node> items, const Node& origin = {});
    static Node Map(std::vector<Entry> entries, const Node& origin = {});

    explicit operator bool() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;

    /// These three fail on a node of another kind.
    const std::string& Text() const;
    const std::vector<Node>& Items() const;
    const std::vector<Entry>& Entries() const;

    /// The value under `key`; absent when there is none.
    const Node& operator[](std::string_view key) const;
    /// The value under `key`, which must be there.
    const Node& At(std::string_view key) const;
    /// Fails on any other key, so that a misspelt one is noticed.
    void AllowKeys(std::initializer_list<std::string_view> keys) const;
    /// This node with `changes` laid over it: maps merge key by key, anything else is replaced.
    Node MergedWith(const Node& changes) const;
    /// This node with each `$name`, and each `$(name)` inside a text, replaced by that entry of `values`.
    Node Substituted(const Node& values) const;

    /// Reads any type that has a `ReadValue` overload.
    template <class T>
    T As() const;
    template <class T>
    T Or(T fallback) const {
        return *this ? As<T>() : fallback;
    }

    /// "file:line".
    std::string Where() const;
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Data;
    class Builder;

    static Node Make(Data data, const Node& origin);

    std::shared_ptr<const Data> data_;
};

// A type becomes readable, and usable as a component's field, by an overload like these beside its declaration.
void ReadValue(const Node& node, bool& value);
void ReadValue(const Node& node, int& value);
void ReadValue(const Node& node, float& value);
void ReadValue(const Node& node, std::string& value);
/// A single number stands for every component. [x, y] is a `Vec3` with z 0.
void ReadValue(const Node& node, Vec2& value);
void ReadValue(const Node& node, Vec3& value);
void ReadValue(const Node& node, Vec4& value);
/// RRGGBB, RRGGBBAA, or a list of three or four numbers from 0 to 1.
void ReadValue(const Node& node, Color& value);
inline void ReadValue(const Node& node, Node& value) {
    value = node;
}

template <NamedEnum E>
void ReadValue(const Node& node, E& value) {
    const auto parsed = ParseEnum<E>(node.Text());
    if (!parsed) node.Fail("\"" + node.Text() + "\" is not one of the allowed names");
    value = *parsed;
}

template <class T>
void ReadValue(const Node& node, std::vector<T>& values) {
    values.clear();
    for (const Node& item : node.Items()) values.push_back(item.As<T>());
}

template <class T>
T Node::As() const {
    T value{};
    ReadValue(*this, value);
    return value;
}

}  // namespace ql
