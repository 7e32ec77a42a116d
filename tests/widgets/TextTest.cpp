/*
 * Checks how marked-up text is read, broken into lines and fitted into labels, and how labels
 * follow the language. The first two tests call the text functions directly. The others build a
 * label from a short description and change it step by step, so each expectation rests on the
 * size, text or language set before it.
 */
#include "platform/core/Assets.h"
#include "platform/ui/text/TextLayout.h"
#include "platform/ui/widgets/Label.h"
#include "widgets/WidgetTest.h"

namespace ql {
namespace {

using Lines = std::vector<std::u32string>;
using Text = WidgetTest;

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLayout::Line& line : layout.lines) {
        lines.emplace_back();
        for (const TextLayout::Letter& letter : line.letters) lines.back() += letter.style.character;
    }
    return lines;
}

// Widths are in ems and are multiplied by the font size of 20, so 4.5 ems make a box 90 wide,
// which holds "one two" but not "three". Korean breaks at the space. Chinese and Japanese may
// break between characters, but a line may not begin with 。 nor end with 「, so the neighbouring
// character moves down with the mark.
TEST_F(Text, WrapsWhereEachLanguageAllows) {
    const struct {
        const char* text;
        float ems;
        Lines lines;
    } cases[] = {
        {"one two three", 4.5f, {U"one two", U"three"}}, {"a\r\n\nb", 10, {U"a", U"", U"b"}},
        {"[FF0000]one[-] two", 4.5f, {U"one two"}},      {"보물을 찾았습니다", 6, {U"보물을", U"찾았습니다"}},
        {"宝箱を見つけた", 4, {U"宝箱を", U"見つけた"}}, {"ありがとう", 3, {U"ありが", U"とう"}},
        {"宝発見。次", 3, {U"宝発", U"見。次"}},         {"これは「宝」だ", 4, {U"これは", U"「宝」だ"}},
    };
    for (const auto& [text, ems, lines] : cases) {
        EXPECT_EQ(LinesOf(TextLayout::Fit(ReadMarkup(text), {.fontSize = 20, .box = {ems * 20, 0}})), lines) << text;
    }
}

TEST_F(Text, ReadsTagsAndLeavesOtherBracketsAndBrokenBytesVisible) {
    // Colours nest: the first [-] drops green and brings back red for c, the second drops red, and
    // the third finds nothing left to drop.
    const auto text = ReadMarkup("[FF0000]a[00ff00][u]b[-]c[/u][-][-][s]d");
    ASSERT_EQ(text.size(), 4);
    EXPECT_EQ(text[1].rgb, 0x00FF00);
    EXPECT_EQ(text[2].rgb, 0xFF0000);
    EXPECT_TRUE(text[2].underlined);
    EXPECT_TRUE(!text[3].rgb && !text[3].underlined && text[3].struck);
    // A colour needs six hexadecimal digits: G is not one, and 12345 is a digit short.
    EXPECT_EQ(WithoutTags("[Event] [GGGGGG] [12345] [FFFFFF]x["), "[Event] [GGGGGG] [12345] x[");
    // The text ends after two bytes of a three-byte UTF-8 sequence, which must show as a
    // replacement character.
    EXPECT_EQ(ReadPlain("a\xE2\x82").back().character, 0xFFFD);
}

TEST_F(Text, ALabelGrowsOrShrinksAndOwnsUpWhenItCannotFit) {
    const Ref<Label> label = Show("Label: {text: Unbreakable words here, font: 40}")->GetInChildren<Label>();
    EXPECT_EQ(label->Height(), 40);
    // With only a width set, the height follows the text at full size. Once both are set by
    // SetSize, the font gives way instead.
    label->SetWidth(260);
    EXPECT_GT(label->Height(), 80);
    EXPECT_EQ(label->FittedFontSize(), 40);
    label->SetSize({160, 200});
    EXPECT_LT(label->FittedFontSize(), 30) << "it shrinks rather than splitting a word";
    EXPECT_FALSE(label->Overflows());
    label->SetSize({160, 20});
    EXPECT_TRUE(label->Overflows());

    label->SetText("A\n한あ漢");
    EXPECT_FALSE(label->LacksGlyph());
    label->SetText("\U0001F3F9");
    EXPECT_TRUE(label->LacksGlyph());
}

TEST_F(Text, AKeyFollowsTheLanguageAndPlacesAreFilledOnce) {
    const Node texts = Assets::Load("text/" + Assets::List("text").at(0) + ".yaml");
    const auto& [key, row] = texts.Entries().at(0);
    const Ref<Label> label = Show("Label: {label: " + key + "}")->GetInChildren<Label>();
    for (const auto& [language, column] : {std::pair("Korean", "ko"), {"ChineseTraditional", "zh"}, {"French", "en"}}) {
        Localization::SetLanguage(language);
        EXPECT_EQ(label->Text(), row[column].Text());
    }
    // In float, 0.1f * 3 * 100 lands just above 30 but must read "30". The first value is itself
    // "{1}", which a second pass would wrongly fill.
    const std::array values{std::string("{1}"), Localization::ToText(0.1f * 3 * 100)};
    EXPECT_EQ(Localization::Fill("{1}% {0} {2} {x} {", values), "30% {1} {2} {x} {");
}

}  // namespace
}  // namespace ql
