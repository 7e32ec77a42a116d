/*
 * Builds the text shown for a piece of equipment: its stat lines and the name of the scroll that
 * upgrades it. Get_ItemStat first formats the gain per level, then has LinesOf list all lines for
 * the item's slot, and keeps those its grade has reached.
 */
#include "data/records/EquipData.h"
#include "data/records/EquipRules.h"
#include "data/records/Scrolls.h"
#include "platform/ui/text/Localization.h"

namespace ql {
namespace {

/// A line of an item's description, shown from that grade on.
struct Line {
    eGrade from;
    std::string text;
};

// Returns the lines for all grades in display order; leaving out the ones not yet reached is up to
// the caller.
std::vector<Line> LinesOf(const EquipData& item, const std::string& gain) {
    using enum eGrade;
    // For texts that differ between items of one slot: number 2 turns "ItemOption1Armor" into
    // "ItemOption1Armor2". Keys passed straight to Localize are shared by the whole slot.
    const auto own = [&item](const std::string& key) {
        return Localize(key + std::to_string(EquipRules::NumberInKind(item.EquipType)));
    };
    const std::string attack = fmt::format(" +{}{}", item.Attack, gain);
    const Line hp{None, fmt::format("HP +{}{}", item.HP, gain)};
    switch (item.Get_ItemType()) {
        case eRootEquipType::a01_Weapon:
            return {{None, Localize("Attack") + attack},
                    {None, Localize("ItemOption1Weapon")},
                    {a03_Unique, Localize("Attack") + " 5%"},
                    {a05_PerfectEpic, Localize("ItemOption2Weapon")}};
        case eRootEquipType::a02_Armor:
            return {hp,
                    {None, own("ItemOption1Armor")},
                    {a02_Rare, own("ItemOption2Armor")},
                    {a03_Unique, "HP +5%"},
                    {a04_Epic, own("ItemOption3Armor")},
                    {a05_PerfectEpic, Localize("ItemOption4Armor")}};
        case eRootEquipType::a03_Helmet:
            return {hp, {None, own("ItemOption1Helmet")}, {a02_Rare, "HP +5%"}, {a04_Epic, own("ItemOption2Helmet")}};
        case eRootEquipType::a04_Amulet:
            return {hp,
                    {None, own("ItemOption1Amulet")},
                    {a02_Rare, own("ItemOption2Amulet")},
                    {a04_Epic, Localize("ItemOption3Amulet")}};
        // Any type other than the four above is described as a ring.
        default:
            return {{None, own("ItemOption1Ring") + attack},
                    {a02_Rare, own("ItemOption2Ring")},
                    {a04_Epic, Localize("ItemOption3Ring")}};
    }
}

}  // namespace

std::string EquipData::Get_ItemUpgradeMaterialName() const {
    return Localize("Scroll" + std::to_string(ScrollKindOf(Get_ItemType())));
}

std::string EquipData::Get_ItemStat(bool _canupgrade) const {
    // A gain of 3 becomes "([00FF00]+3[-])", in green, right behind the stat; without an upgrade
    // the stat stands alone.
    const std::string gain =
        _canupgrade ? fmt::format("([00FF00]+{}[-])", EquipRules::StatPerLevel(EquipType, Grade)) : "";
    std::string text;
    for (const Line& line : LinesOf(*this, gain)) {
        // Relies on eGrade rising in value: a Rare item shows its None and Rare lines but not the
        // Unique ones. The line break goes before a line, so the text never ends in one.
        if (Grade >= line.from) text += (text.empty() ? "" : "\n") + line.text;
    }
    return text;
}

}  // namespace ql
