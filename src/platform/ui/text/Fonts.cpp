/*
 * Finds characters in a row of typefaces and draws them with FreeType, while Fontconfig locates
 * the font files. A search settles the face, the glyph index and the advance, and is remembered
 * for each script. Drawing takes that result and applies the face's scale and rise and, if asked,
 * an outline. Both go through one library object made on first use, whose faces, stroker and cache
 * are shared without a lock, so calls must not overlap.
 */
#include "platform/ui/text/Fonts.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace ql {
namespace {

struct Typeface {
    const char* family;
    float scale;  ///< evens out the apparent sizes
    float rise;   ///< in ems, so that mixed text shares a middle
};

/// The Latin face, then one for each Script in its order.
constexpr std::array<Typeface, 4> kTypefaces{{{"League Spartan", 1.08f, 0},
                                              {"Noto Sans CJK JP", 0.94f, -0.01f},
                                              {"Noto Sans CJK KR", 0.94f, -0.01f},
                                              {"Noto Sans CJK TC", 0.94f, -0.01f}}};

// FreeType counts in 64ths of a pixel: 1.5 becomes 96.
FT_F26Dot6 ToFixed(float pixels) {
    return std::lround(pixels * 64);
}

Image WhiteWithCoverage(const FT_Bitmap& coverage) {
    Image image(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
    for (int y = 0; y < image.height; ++y) {
        // Rows are stepped by the pitch, which can be wider than the picture. Colour and alpha all
        // get the coverage, so the white is premultiplied.
        for (int x = 0; x < image.width; ++x)
            std::fill_n(image.Pixel(x, y), 4, coverage.buffer[y * coverage.pitch + x]);
    }
    return image;
}

class FontLibrary {
public:
    FontLibrary() {
        if (FT_Init_FreeType(&library_) != 0 || FT_Stroker_New(library_, &stroker_) != 0) {
            throw std::runtime_error("FreeType did not start");
        }
    }
    FontLibrary(const FontLibrary&) = delete;
    ~FontLibrary() {
        // The stroker goes before the library it was made from. Closing the library also closes
        // the faces.
        FT_Stroker_Done(stroker_);
        FT_Done_FreeType(library_);
    }

    Glyph Find(char32_t character, Script script) {
        // Face 0 is the Latin one, so Japanese, which is 0, becomes face 1.
        const auto fallback = static_cast<std::uint8_t>(static_cast<int>(script) + 1);
        auto& known = glyphs_.at(fallback);
        if (const auto found = known.find(character); found != known.end()) return found->second;
        const Glyph latin = FindIn(0, character);
        // If neither face has the character, the fallback's glyph 0 is remembered with its
        // advance, so it isn't searched for again.
        return known[character] = latin.index != 0 ? latin : FindIn(fallback, character);
    }

    GlyphPicture Draw(const Glyph& glyph, float emPixels, float outline) {
        const Typeface& typeface = kTypefaces.at(glyph.face);
        FT_Face face = Face(glyph.face);
        // Set for each drawing, as one face serves all sizes. A width of 0 means the same as the
        // height, and a resolution of 0 means 72 dpi, where a point is a pixel.
        FT_Set_Char_Size(face, 0, ToFixed(emPixels * typeface.scale), 0, 0);
        FT_Glyph shape = nullptr;
        // The stroker needs outlines, so embedded bitmaps are refused. Unhinted shapes fit the
        // unscaled advances from `FindIn`.
        if (FT_Load_Glyph(face, glyph.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
        if (FT_Get_Glyph(face->glyph, &shape) != 0) return {};
        if (outline > 0) {
            FT_Stroker_Set(stroker_, ToFixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            // False picks the outer border; true frees the old shape as the new one replaces it.
            FT_Glyph_StrokeBorder(&shape, stroker_, false, true);
        }
        // At 50 pixels an em, a rise of -0.01 is half a pixel down, or -32.
        FT_Vector rise{0, ToFixed(typeface.rise * emPixels)};
        GlyphPicture picture;
        // Success swaps the outline for a bitmap glyph and frees the outline; failure leaves it.
        // Either way one shape remains to be freed below.
        if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &rise, true) == 0) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(shape);
            picture = {WhiteWithCoverage(drawn->bitmap), drawn->left, drawn->top};
        }
        FT_Done_Glyph(shape);
        return picture;
    }

private:
    Glyph FindIn(std::uint8_t faceNumber, char32_t character) {
        FT_Face face = Face(faceNumber);
        const FT_UInt index = FT_Get_Char_Index(face, character);
        FT_Fixed advance = 0;
        FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
        // In font units until divided: 600 of 1000 at a scale of 0.94 is 0.564 ems.
        return {faceNumber, index, static_cast<float>(advance) / face->units_per_EM * kTypefaces.at(faceNumber).scale};
    }

    FT_Face Face(std::size_t number) {
        FT_Face& face = faces_.at(number);
        if (!face) face = Open(kTypefaces.at(number).family);
        return face;
    }

    FT_Face Open(const char* family) {
        using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
        const std::string name = fmt::format("{}:bold", family);
        const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
        // Fontconfig expects both substitutions before a match.
        FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Pattern match(FcFontMatch(nullptr, wanted.get(), &result), FcPatternDestroy);

        // Points into `match`, so it can be used only while that lives.
        FcChar8* file = nullptr;
        // One file may hold several faces; this says which.
        int index = 0;
        FT_Face face = nullptr;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch ||
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index) != FcResultMatch ||
            FT_New_Face(library_, reinterpret_cast<const char*>(file), index, &face) != 0) {
            throw std::runtime_error(fmt::format("The font {} is not installed", family));
        }
        return face;
    }

    FT_Library library_ = nullptr;
    FT_Stroker stroker_ = nullptr;
    std::array<FT_Face, kTypefaces.size()> faces_{};
    std::array<std::unordered_map<char32_t, Glyph>, kTypefaces.size()> glyphs_;
};

FontLibrary& Library() {
    static FontLibrary library;
    return library;
}

}  // namespace

Script ScriptOfLanguage(std::string_view language) {
    if (language == "Korean") return Script::Korean;
    // Any other language, English included, gets the Japanese forms.
    return language == "ChineseTraditional" ? Script::TraditionalChinese : Script::Japanese;
}

Glyph fonts::Find(char32_t character, Script script) {
    return Library().Find(character, script);
}

GlyphPicture fonts::Draw(const Glyph& glyph, float emPixels, float outline) {
    return Library().Draw(glyph, emPixels, outline);
}

}  // namespace ql
