/*
 * Shows either fixed text or the text of a localization key, laid out to fit the widget's size.
 * The size, overflow and drawing methods all go through Layout, which keeps its last result and
 * makes a new one only when something it was made from has changed. Setters therefore need not
 * announce a change.
 */
#include "platform/ui/widgets/Label.h"

#include "platform/scene/Members.h"
#include "platform/ui/drawing/Canvas.h"
#include "platform/ui/text/TextLayout.h"

namespace ql {

QL_COMPONENT(Label);

/// A layout with all that it was made from.
struct Label::Fitted {
    std::string text;
    bool tags;
    TextLayout::Options options;
    TextLayout layout;
};

void Label::Describe(Members& members) {
    Widget::Describe(members);
    QL_FIELDS(text_, key_, fontSize, align, lines, outline, shadow, outlineColor, luminous, tags);
}

// A key wins over fixed text; SetText and SetKey each clear the other.
const std::string& Label::Text() const {
    return key_.name.empty() ? text_ : Localization::Find(key_.name);
}

void Label::SetText(std::string text) {
    text_ = std::move(text);
    key_ = {};
}

void Label::SetKey(std::string key) {
    text_.clear();
    key_ = {std::move(key)};
}

Vec2 Label::Size() const {
    // A side that was not set is taken from the laid out text.
    return {size_.x > 0 ? size_.x : Layout().size.x, size_.y > 0 ? size_.y : Layout().size.y};
}

float Label::FittedFontSize() const {
    return Layout().fontSize;
}

bool Label::Overflows() const {
    return Layout().overflows;
}

bool Label::LacksGlyph() const {
    return Layout().LacksGlyph();
}

void Label::Draw(Canvas& canvas) const {
    canvas.Draw(Layout(),
                {Bounds(), ShareOf(align.value_or(pivot)), color.WithAlpha(1), outlineColor, outline, shadow, luminous});
}

const TextLayout& Label::Layout() const {
    const std::string& text = Text();
    // Uses `size_` and not Size(), which itself calls Layout and would recurse without end. The
    // script follows the language, so a change of language also leads to a new layout.
    const TextLayout::Options options{fontSize, size_, lines, ScriptOfLanguage(Localization::Language())};
    if (!fitted_ || fitted_->options != options || fitted_->tags != tags || fitted_->text != text) {
        TextLayout layout = TextLayout::Fit(tags ? ReadMarkup(text) : ReadPlain(text), options);
        fitted_ = std::make_shared<Fitted>(Fitted{text, tags, options, std::move(layout)});
    }
    // The reference is good only until a later call replaces the layout.
    return fitted_->layout;
}

}  // namespace ql
