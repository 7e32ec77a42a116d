/*
 * Breaks styled text into lines and looks for a font size at which they fit the box. Fit pairs the
 * characters with glyphs, then ShrunkToFit sets them at smaller and smaller sizes through
 * SetAtSize, which cuts off one line at a time with FindBreak and SetLine. Breaks between phrases
 * are tried first, and looser ones only if that still overflows. Glyph advances are in ems, so
 * they are measured once and serve for every size.
 */
#include "platform/ui/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace ql {
namespace {

using Letters = std::span<const TextLayout::Letter>;

constexpr float kLinePitch = 1.22f;      // ems
constexpr float kFirstBaseline = 0.85f;  // ems; centres capitals on a line one em high
// A share of the font size asked for; shrinking stays above it.
constexpr float kSmallestScale = 0.5f;
/// How far a text shrinks for the sake of keeping its phrases whole.
constexpr float kSmallestPhrasedScale = 0.84f;
constexpr float kShrinkStep = 0.96f;
constexpr float kStubShare = 0.3f;
constexpr std::size_t kMostEvenedLines = 4;

// No break is offered before these, though a word split for want of any other chance may still put
// one first.
constexpr std::u32string_view kNeverFirst =
    U"、。，．・：；！？）」』】〉》ー～…％ぁぃぅぇぉっゃゅょァィゥェォッャュョ々,.:;!?)%";
/// Punctuation, and the kana with which most Japanese phrases end.
constexpr std::u32string_view kPhraseEnds = U"、。，：；！？）のをにがはでともへやらてるたなく";
constexpr std::u32string_view kNeverLast = U"（「『【〈《(+";

/// Chinese and Japanese break between any two characters; Korean, like English, only at spaces.
bool IsIdeographic(char32_t character) {
    return (character >= 0x2E80 && character <= 0x9FFF) || (character >= 0xFF00 && character <= 0xFFEF);
}

bool IsHiragana(char32_t character) {
    return character >= U'ぁ' && character <= U'ゖ';
}

// A kana from the list counts as an ending only when no hiragana follows, since it may otherwise
// be the middle of a word: の ends a phrase in 私の家, but not before で in ので. を ends one whatever
// follows.
bool EndsPhrase(char32_t before, char32_t after) {
    if (kPhraseEnds.find(before) == kPhraseEnds.npos) return false;
    return before == U'を' || !IsHiragana(before) || !IsHiragana(after);
}

enum class Wrap { Phrases, Anywhere };

bool MayBreakBetween(char32_t before, char32_t after, Wrap wrap) {
    // Comes before the other rules, so a space allows a break even in front of a character from
    // `kNeverFirst`.
    if (before == U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
    return wrap == Wrap::Phrases ? EndsPhrase(before, after) : IsIdeographic(before) || IsIdeographic(after);
}

struct Break {
    // At least 1 for letters that are not empty, which is what lets SetAtSize reach its end.
    std::size_t length;
    bool splitsWord = false;
};

/// How many of `letters` go on a line of `ems`, with the space or line break that ends it.
Break FindBreak(Letters letters, float ems, Wrap wrap) {
    std::size_t lastChance = 0;
    float used = 0;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const char32_t character = letters[i].style.character;
        if (character == U'\n') return {i + 1};
        // Noted before the width is checked, so the line can end right before the letter that no
        // longer fits. With advances of 0.5 on a line of 2 ems, "ab cde" overflows at d and breaks
        // after the space, at length 3.
        if (i > 0 && MayBreakBetween(letters[i - 1].style.character, character, wrap)) lastChance = i;
        used += letters[i].glyph.advance;
        // A space may hang over the edge, as SetLine drops it. The first letter is always taken,
        // however narrow the line.
        if (ems > 0 && used > ems && i > 0 && character != U' ') {
            return lastChance > 0 ? Break{lastChance} : Break{i, true};
        }
    }
    return {letters.size()};
}

// Blanks at the end are dropped before measuring, so they do not count towards the width. An empty
// line stays as a line with no letters.
TextLayout::Line SetLine(Letters letters, float fontSize) {
    const auto isBlank = [](char32_t character) { return character == U' ' || character == U'\n'; };
    while (!letters.empty() && isBlank(letters.back().style.character)) letters = letters.first(letters.size() - 1);
    TextLayout::Line line{{letters.begin(), letters.end()}};
    for (TextLayout::Letter& letter : line.letters) {
        letter.x = line.width;
        line.width += letter.glyph.advance * fontSize;
    }
    return line;
}

TextLayout SetAtSize(Letters letters, float fontSize, const TextLayout::Options& options, Wrap wrap) {
    TextLayout layout;
    layout.fontSize = fontSize;
    while (!letters.empty()) {
        // FindBreak measures in ems, hence the division; a width of 0 stays 0 and means no limit.
        const Break end = FindBreak(letters, options.box.x / fontSize, wrap);
        layout.lines.push_back(SetLine(letters.first(end.length), fontSize));
        layout.size.x = std::max(layout.size.x, layout.lines.back().width);
        layout.overflows |= end.splitsWord;
        letters = letters.subspan(end.length);
    }
    // Empty text has no lines but is still one line high. Three lines at size 28 are 28 * (1 +
    // 1.22 * 2) = 96.32 high.
    const int lines = std::max(static_cast<int>(layout.lines.size()), 1);
    layout.size.y = fontSize * (1 + kLinePitch * static_cast<float>(lines - 1));
    layout.overflows |= options.box.y > 0 && layout.size.y > options.box.y;
    layout.overflows |= options.maxLines > 0 && lines > options.maxLines;
    return layout;
}

/// Narrows a short text, with no further line, until its last line is more than a stub.
TextLayout WithoutStub(TextLayout layout, Letters letters, TextLayout::Options options, Wrap wrap) {
    const std::size_t lines = layout.lines.size();
    if (lines < 2 || lines > kMostEvenedLines) return layout;
    while (layout.lines.back().width < layout.size.x * kStubShare) {
        // Starts from the longest line and not from the box, because a limit wider than that line
        // would change nothing. With a longest line of 300, a last line under 90 is a stub, and
        // the next limit is 288.
        options.box.x = layout.size.x * kShrinkStep;
        TextLayout narrower = SetAtSize(letters, layout.fontSize, options, wrap);
        // The last layout that kept the line count and fitted is the one returned. Demanding a
        // smaller width each time also makes the loop end.
        if (narrower.overflows || narrower.lines.size() != lines || narrower.size.x >= layout.size.x) break;
        layout = std::move(narrower);
    }
    return layout;
}

TextLayout ShrunkToFit(Letters letters, const TextLayout::Options& options, Wrap wrap) {
    const float smallest = options.fontSize * (wrap == Wrap::Phrases ? kSmallestPhrasedScale : kSmallestScale);
    TextLayout layout = SetAtSize(letters, options.fontSize, options, wrap);
    // From size 28, whole phrases allow four steps, down to about 23.8; breaking anywhere allows
    // sixteen, down to about 14.6. The layout may still overflow after the last step.
    while (layout.overflows && layout.fontSize * kShrinkStep > smallest) {
        layout = SetAtSize(letters, layout.fontSize * kShrinkStep, options, wrap);
    }
    return options.box.x > 0 ? WithoutStub(std::move(layout), letters, options, wrap) : layout;
}

}  // namespace

TextLayout TextLayout::Fit(std::span<const StyledCharacter> text, const Options& options) {
    std::vector<Letter> letters;
    for (const StyledCharacter& styled : text) {
        if (styled.character == U'\r') continue;
        // Control characters such as a line break borrow the glyph of the space, while the style
        // keeps the real character for FindBreak to see.
        letters.push_back({styled, fonts::Find(std::max(styled.character, U' '), options.script)});
    }
    const TextLayout phrased = ShrunkToFit(letters, options, Wrap::Phrases);
    // The second attempt begins again at the full size, so it may end up larger than the phrased
    // one.
    return phrased.overflows ? ShrunkToFit(letters, options, Wrap::Anywhere) : phrased;
}

float TextLayout::Baseline(std::size_t line) const {
    return fontSize * (kFirstBaseline + kLinePitch * static_cast<float>(line));
}

bool TextLayout::LacksGlyph() const {
    // Glyph index 0 is the font's mark for a character it does not have.
    return std::ranges::any_of(lines, [](const Line& line) {
        return std::ranges::any_of(line.letters, [](const Letter& letter) { return letter.glyph.index == 0; });
    });
}

}  // namespace ql
