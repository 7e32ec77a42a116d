#pragma once

#include <memory>
#include <string>

#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

struct TextLayout;

/// Outlined text with the tags [RRGGBB] [-] [u] [s]. With no size it is as large as its text; with only a width it
/// wraps and grows downwards from its pivot; with both it wraps, then shrinks to fit.
class Label : public Widget {
public:
    void Describe(Members& members) override;

    const std::string& Text() const;
    void SetText(std::string text);
    /// Shows the key's text, in whatever the language is at the time.
    void SetKey(std::string key);

    Vec2 Size() const override;
    /// The size of the letters after shrinking.
    float FittedFontSize() const;
    /// Whether the text is too long for the box even at half its size.
    bool Overflows() const;
    bool LacksGlyph() const;
    void Draw(Canvas& canvas) const override;

    float fontSize = 28;
    /// Where the text sits in the box; at the pivot when not given.
    std::optional<Spot> align;
    /// The most lines it may take; 0 for any number.
    int lines = 0;
    /// Both in ems.
    float outline = 0.1f;
    float shadow = 0.07f;
    Color outlineColor = Color::FromBytes(0x1A, 0x12, 0x38);
    /// Draws its colours lit up, in the same hues, so that deep ones can be read on a dark ground.
    bool luminous = false;
    /// Off for what players wrote, whose brackets are not tags.
    bool tags = true;

private:
    struct Fitted;

    const TextLayout& Layout() const;

    std::string text_;
    TextKey key_;
    mutable std::shared_ptr<const Fitted> fitted_;
};

}  // namespace ql
