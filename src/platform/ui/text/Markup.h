#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ql {

/// A character with what the tags before it asked for.
struct StyledCharacter {
    char32_t character = 0;
    std::optional<std::uint32_t> rgb;  ///< replaces the label's own colour
    bool underlined = false;
    bool struck = false;
};

/// Reads UTF-8 with the tags [RRGGBB] [-] [u] [/u] [s] [/s]. Any other bracket is plain text.
std::vector<StyledCharacter> ReadMarkup(std::string_view text);
/// Reads UTF-8 that has no tags, such as what a player typed.
std::vector<StyledCharacter> ReadPlain(std::string_view text);
std::string WithoutTags(std::string_view text);

/// The length in bytes of the first `count` characters of UTF-8 text.
std::size_t BytesOfCharacters(std::string_view text, std::size_t count);

}  // namespace ql
