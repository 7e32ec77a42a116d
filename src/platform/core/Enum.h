#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Declares, at namespace scope, an `enum class` whose members know their names. Explicit values are plain integers.
#define QL_ENUM(Name, ...)                                         \
    enum class Name { __VA_ARGS__ };                               \
    [[maybe_unused]] inline const ::ql::EnumTable& TableOf(Name) { \
        static const ::ql::EnumTable table(#__VA_ARGS__);          \
        return table;                                              \
    }                                                              \
    static_assert(true)

namespace ql {

/// The names and values of one enum, in the order of declaration.
class EnumTable {
public:
    struct Member {
        std::string name;
        int value;
    };

    explicit EnumTable(std::string_view declaration);

    const std::vector<Member>& Members() const { return members_; }
    std::string NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Member> members_;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) {
    TableOf(value);
};

/// The member's name; the digits of a value that no member has.
template <NamedEnum E>
std::string EnumName(E value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

/// The member of exactly that name.
template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    if (const auto value = TableOf(E{}).ValueOf(name)) return static_cast<E>(*value);
    return std::nullopt;
}

template <NamedEnum E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& member : TableOf(E{}).Members()) values.push_back(static_cast<E>(member.value));
    return values;
}

}  // namespace ql
