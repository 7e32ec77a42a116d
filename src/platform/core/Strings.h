#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ql {

std::string_view Trim(std::string_view text);
/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
/// A type's name as written in the code, without the namespace.
std::string TypeName(const std::type_info& type);

/// The number that the whole text spells, if it does.
template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

[[noreturn]] void ThrowNotANumber(std::string_view text);

/// As `TryParse`, but throws on anything else than a number.
template <class Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(Trim(text))) return *value;
    ThrowNotANumber(text);
}

}  // namespace ql
