/*
 * Small text helpers for trimming, splitting, replacing and naming types.
 */
#include "platform/core/Strings.h"

#include <cxxabi.h>

#include <memory>
#include <stdexcept>

namespace ql {

// The result is a view into the caller's text; blank text gives an empty one.
std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == text.npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty `from` would match at every position, and the loop would not end.
    if (from.empty()) return text;
    // Steps past the inserted text, so replacing "a" with "aa" ends.
    for (size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size()) text.replace(at, from.size(), to);
    return text;
}

std::string TypeName(const std::type_info& type) {
    // The demangler allocates with malloc, hence free. It returns null on failure, and the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return ReplaceAll(ReplaceAll(name ? name.get() : type.name(), "ql::", ""), "(anonymous namespace)::", "");
}

void ThrowNotANumber(std::string_view text) {
    throw std::invalid_argument("not a number: \"" + std::string(text) + '"');
}

}  // namespace ql
