/*
 * Turns grades and scroll keys into the sprite names, texts and indexes that the item views share.
 */
#include "lobby/items/ItemLooks.h"

#include "data/records/Scrolls.h"
#include "framework/KXUtil.h"
#include "platform/ui/text/Localization.h"

namespace ql {

std::string PlateOf(eGrade grade) {
    return fmt::format("card_{}", static_cast<int>(grade));
}

std::string ColoredGradeName(eGrade grade) {
    return KXUtil::Get_GradeColorString(grade) + Localize(EnumName(grade));
}

int ScrollKindOfKey(const std::string& key) {
    // Stopping one short of the end keeps the result a valid index for any key.
    int kind = 0;
    while (kind < kScrollKinds - 1 && key != ScrollKey(kind)) ++kind;
    return kind;
}

}  // namespace ql
