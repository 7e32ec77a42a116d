/*
 * Recovers an enum's names and values from the text of its declaration, and looks them up by a
 * linear search in either direction.
 */
#include "platform/core/Enum.h"

#include <algorithm>

#include "platform/core/Strings.h"

namespace ql {

EnumTable::EnumTable(std::string_view declaration) {
    // Counts on as C++ does: "A, B = 5, C" gives 0, 5 and 6.
    int next = 0;
    for (const std::string& piece : Split(declaration, ',')) {
        const std::vector<std::string> sides = Split(piece, '=');
        // A comma after the last member leaves an empty piece, which is no member.
        if (Trim(sides[0]).empty()) continue;
        if (sides.size() > 1) next = Parse<int>(sides[1]);
        members_.push_back({std::string(Trim(sides[0])), next++});
    }
}

std::string EnumTable::NameOf(int value) const {
    // When members share a value, the one declared first gives the name.
    const auto member = std::ranges::find(members_, value, &Member::value);
    return member == members_.end() ? std::to_string(value) : member->name;
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto member = std::ranges::find(members_, name, &Member::name);
    if (member == members_.end()) return std::nullopt;
    return member->value;
}

}  // namespace ql
