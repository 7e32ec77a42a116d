#pragma once

#include <cstdint>
#include <string_view>

#include "platform/device/Image.h"

namespace ql {

/// The regional form in which Chinese characters are drawn.
enum class Script : std::uint8_t { Japanese, Korean, TraditionalChinese };

Script ScriptOfLanguage(std::string_view language);

/// One character of one of the game's typefaces. Lengths are in ems.
struct Glyph {
    std::uint8_t face = 0;
    std::uint32_t index = 0;  ///< 0 when no typeface has the character
    float advance = 0;
};

/// A glyph drawn in white. The corner is its top left, in pixels from the pen, y up.
struct GlyphPicture {
    Image image;
    int left = 0;
    int top = 0;
};

/// The display typeface for Latin text, with a CJK typeface behind it. Faces are opened when first needed.
namespace fonts {

Glyph Find(char32_t character, Script script);
/// With an `outline` above 0 the picture is the glyph grown by that many pixels all round.
GlyphPicture Draw(const Glyph& glyph, float emPixels, float outline);

}  // namespace fonts

}  // namespace ql
