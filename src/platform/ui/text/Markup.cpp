/*
 * Turns UTF-8 text into characters that each carry the colour, underline and strike in force at
 * that point. ReadMarkup offers each position to one Styler as a tag and decodes a character when
 * there is none, while ReadPlain goes straight to decoding with an unstyled Styler. WithoutTags
 * follows the same tag rules but copies bytes undecoded.
 */
#include "platform/ui/text/Markup.h"

#include <algorithm>
#include <bit>
#include <charconv>

namespace ql {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsContinuation(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// `text` must not be empty. Takes the lead byte with all the continuation bytes behind it, so a
// sequence of the wrong length becomes one replacement character and reading goes on after it. E3
// 81 82 promises three bytes: 3, then 3 << 6 | 1 = C1, then C1 << 6 | 2 = 3042.
char32_t TakeCharacter(std::string_view& text) {
    const std::string_view bytes = text.substr(0, BytesOfCharacters(text, 1));
    text.remove_prefix(bytes.size());
    const auto lead = static_cast<unsigned char>(bytes.front());
    const auto promised = static_cast<std::size_t>(std::countl_one(lead));
    if (promised == 0) return lead;
    if (promised != bytes.size() || promised < 2 || promised > 4) return kReplacement;
    char32_t character = lead & (0x7F >> promised);
    for (const char byte : bytes.substr(1)) character = character << 6 | (byte & 0x3F);
    return character;
}

/// Follows the tags of a text from left to right.
class Styler {
public:
    /// Removes and obeys the tag at the front of `text`, if there is one.
    bool TakeTag(std::string_view& text) {
        if (!text.starts_with('[')) return false;
        const std::size_t end = text.find(']');
        // A bracket that is not a known tag stays in the text: of "[[u]" the first bracket is
        // shown, and "[u]" is then obeyed.
        if (end == std::string_view::npos || !Obey(text.substr(1, end - 1))) return false;
        text.remove_prefix(end + 1);
        return true;
    }

    StyledCharacter Style(char32_t character) const {
        return {character, colors_.empty() ? std::nullopt : std::optional(colors_.back()), underlined_, struck_};
    }

private:
    bool Obey(std::string_view tag) {
        if (tag == "-") {
            // A [-] with no colour open is still removed from the text.
            if (!colors_.empty()) colors_.pop_back();
        } else if (tag == "u" || tag == "/u") {
            underlined_ = tag == "u";
        } else if (tag == "s" || tag == "/s") {
            struck_ = tag == "s";
        } else {
            std::uint32_t rgb = 0;
            // `from_chars` stops at the first character that is no hex digit, so the check of its
            // end turns down "12345G".
            if (tag.size() != 6 || std::from_chars(tag.begin(), tag.end(), rgb, 16).ptr != tag.end()) return false;
            colors_.push_back(rgb);
        }
        return true;
    }

    std::vector<std::uint32_t> colors_;
    bool underlined_ = false;
    bool struck_ = false;
};

}  // namespace

std::vector<StyledCharacter> ReadMarkup(std::string_view text) {
    std::vector<StyledCharacter> characters;
    Styler styler;
    while (!text.empty()) {
        if (!styler.TakeTag(text)) characters.push_back(styler.Style(TakeCharacter(text)));
    }
    return characters;
}

std::vector<StyledCharacter> ReadPlain(std::string_view text) {
    std::vector<StyledCharacter> characters;
    while (!text.empty()) characters.push_back(Styler().Style(TakeCharacter(text)));
    return characters;
}

std::string WithoutTags(std::string_view text) {
    std::string plain;
    Styler styler;
    while (!text.empty()) {
        if (styler.TakeTag(text)) continue;
        // Single bytes will do here, because no byte inside a longer UTF-8 character equals '['.
        plain += text.front();
        text.remove_prefix(1);
    }
    return plain;
}

std::size_t BytesOfCharacters(std::string_view text, std::size_t count) {
    auto end = text.begin();
    // Stops at the end of the text, so too large a count gives the whole length.
    for (; count > 0 && end != text.end(); --count) end = std::find_if_not(end + 1, text.end(), IsContinuation);
    return end - text.begin();
}

}  // namespace ql
