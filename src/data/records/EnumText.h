#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Enum.h"

namespace ql {

/// The member that a table cell or a server reply names; blanks in the text don't count.
template <class E>
std::optional<E> ParseEnumIgnoringBlanks(std::string_view text) {
    std::string name(text);
    std::erase(name, ' ');
    return ParseEnum<E>(name);
}

}  // namespace ql
