#include "lobby/items/ItemLooks.h"

#include "data/records/Scrolls.h"
#include "framework/KXUtil.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

constexpr Color kDarkOutline = Color::FromBytes(0x1A, 0x12, 0x38);
constexpr Color kLightOutline = Color::FromBytes(0xFF, 0xF8, 0xE6);
constexpr float kHeadingSize = 32;

}  // namespace

std::string PlateOf(eGrade grade) {
    return fmt::format("card_{}", static_cast<int>(grade));
}

std::string ColoredGradeName(eGrade grade) {
    return KXUtil::Get_GradeColorString(grade) + Localize(EnumName(grade));
}

void OutlineForGrade(Label& label, eGrade grade) {
    // The two highest grades' colours are too deep for a dark panel, but small gold letters blur in a light outline.
    const bool light =
        grade == eGrade::a05_PerfectEpic || (grade == eGrade::a06_Legend && label.fontSize >= kHeadingSize);
    label.outlineColor = light ? kLightOutline : kDarkOutline;
}

void TintByGrade(Label& label, eGrade grade) {
    label.color = KXUtil::Get_GradeColor(grade);
    OutlineForGrade(label, grade);
}

int ScrollKindOfKey(const std::string& key) {
    int kind = 0;
    while (kind < kScrollKinds - 1 && key != ScrollKey(kind)) ++kind;
    return kind;
}

}  // namespace ql
