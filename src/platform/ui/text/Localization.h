#pragma once

#include <fmt/core.h>

#include <array>
#include <span>
#include <string>
#include <type_traits>

namespace ql {

class Node;

/// The texts of every file in assets/text, in the language of the moment.
namespace Localization {

inline constexpr std::array<const char*, 4> kLanguages{"English", "Korean", "Japanese", "ChineseTraditional"};

const std::string& Language();
/// Any name is kept; one that is not among `kLanguages` shows English. Labels with a key follow at once.
void SetLanguage(std::string language);
bool Has(const std::string& key);
/// A missing key is logged as an error, and stands for itself.
const std::string& Find(const std::string& key);
/// Replaces {0}, {1} and so on. Other braces stay as they are.
std::string Fill(std::string_view pattern, std::span<const std::string> values);

/// Fractions are written with up to seven significant digits.
template <class T>
std::string ToText(const T& value) {
    if constexpr (std::is_floating_point_v<T>)
        return fmt::format("{:.7g}", value);
    else
        return fmt::format("{}", value);
}

}  // namespace Localization

inline std::string Localize(const std::string& key) {
    return Localization::Find(key);
}

/// The key's text with the values in place of {0}, {1} and so on.
template <class... Values>
std::string Localize(const std::string& key, const Values&... values) {
    return Localization::Fill(Localization::Find(key), std::array{Localization::ToText(values)...});
}

/// A key as a field: a template that gives an unknown one is in error.
struct TextKey {
    std::string name;
};

void ReadValue(const Node& node, TextKey& key);

}  // namespace ql
