#pragma once

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace ql {

/// The number that the whole text spells. Throws for anything else, and for one that `Number` can't hold.
template <class Number>
Number ParseNumber(std::string_view text) {
    Number value{};
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc{} || stop != end) throw std::invalid_argument("Not a number: \"" + std::string(text) + '"');
    return value;
}

}  // namespace ql
