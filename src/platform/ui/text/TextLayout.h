#pragma once

#include <span>
#include <vector>

#include "platform/core/Math.h"
#include "platform/ui/text/Fonts.h"
#include "platform/ui/text/Markup.h"

namespace ql {

/// Text broken into lines at the largest size that fits its box. Lengths are in UI units.
struct TextLayout {
    struct Options {
        float fontSize = 28;
        Vec2 box{0, 0};    ///< a side of 0 is unbounded
        int maxLines = 0;  ///< 0 for any number
        Script script = Script::Japanese;

        bool operator==(const Options&) const = default;
    };

    struct Letter {
        StyledCharacter style;
        Glyph glyph;
        float x = 0;  ///< from the start of its line
    };

    struct Line {
        std::vector<Letter> letters;
        float width = 0;
    };

    static TextLayout Fit(std::span<const StyledCharacter> text, const Options& options);

    /// How far below the top of the text a line's letters stand.
    float Baseline(std::size_t line) const;
    bool LacksGlyph() const;

    std::vector<Line> lines;
    float fontSize = 0;
    Vec2 size{0, 0};
    bool overflows = false;  ///< it does not fit even at the smallest size allowed
};

}  // namespace ql
