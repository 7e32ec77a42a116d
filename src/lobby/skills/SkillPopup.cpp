/*
 * Shows a run skill's figures at its enchant level and at the next one. `Set` opens the popup and
 * fills its labels, taking both descriptions from `Get_DescWithValue`. That puts the skill's own
 * text above a line from `Figures`, which picks a numbered text by skill and works out its values.
 * `Detail` rounds them and looks the text up.
 */
#include "lobby/skills/SkillPopup.h"

#include "data/records/SkillData.h"
#include "data/records/Truncate.h"
#include "lobby/Lobby.h"
#include "platform/scene/Members.h"
#include "platform/ui/text/Localization.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {
namespace {

/// Single precision leaves figures such as 68.00001, which no player should read.
float Tidied(float value) {
    // 68.00001 becomes 68000.01, which rounds to 68000 and gives 68. Three decimals survive.
    return std::round(value * 1000) / 1000;
}

// The number is padded to two digits, so 1 asks for `SkillDetailDesc01`. Integers pass through
// `Tidied` as well and reach the text as floats.
template <class... Values>
std::string Detail(int number, Values... values) {
    return Localize(fmt::format("SkillDetailDesc{:02}", number), Tidied(values)...);
}

/// The line with a skill's numbers at an enchant level; empty for a skill that has none.
std::string Figures(const SkillData& sd, int level) {
    const float v1 = sd.Value1, v2 = sd.Value2, v3 = sd.Value3;
    // The bonus grows evenly with the level. With a Value1 of 0.1 and a Value4 of 0.05, level 2
    // adds 0.1, so `percent` is 20. `shortened` takes the same bonus away instead.
    const float bonus = sd.Value4 * level;
    const float percent = (v1 + bonus) * 100;
    const float shortened = v1 - bonus;
    // Counts the places from `first` in the enum, so neighbouring skills map to neighbouring
    // texts. Reordering `eSkill` within such a run would pair skills with the wrong texts.
    const auto after = [&](eSkill first) { return int(sd.SkillID) - int(first); };

    using enum eSkill;
    // The run starts at text 30 for its first skill, and each following enumerator takes the next
    // text.
    if (sd.SkillID >= a051_AttackCancel && sd.SkillID <= a060_LongRangeMonsterHunter) {
        return Detail(30 + after(a051_AttackCancel), percent);
    }
    switch (sd.SkillID) {
        case a001_Multishot:
        case a002_Twoshot: return Detail(1, (v2 - bonus) * 100);
        case a010_A_Suicidal_Explosion:
        case a011_Death_PublicHarm:
        case a018_Slantshot:
        case a019_SideShot:
        case a020_BackShot:
        case a032_ReflexDamage: return Detail(1, percent);
        case a003_ExpGainUP_10: return Detail(2, percent);
        case a004_DamageUP_100:
        case a005_DamageUP_50: return Detail(3, percent);
        case a006_AttackSpeedUP_20Per: return Detail(4, percent);
        case a007_CriticalChanceUP_10: return Detail(5, percent);
        case a008_CriticalDamageUP_20: return Detail(6, percent);
        case a009_Pury_LowHP: return Detail(7, v1 * 100, (v2 + bonus) * 100);
        case a012_MaxHPUP_20Per: return Detail(8, percent);
        case a013_HealUP: return Detail(9, v1 + bonus);
        case a014_Heal_MobDie_1Per: return Detail(10, percent);
        case a015_Iinvincibility: return Detail(11, shortened);
        case a021_Blaze:
        case a068_FireCircel: return Detail(12, 0.2f, percent);
        case a022_Poison:
        case a067_PoisonCircel: return Detail(12, 1, percent);
        case a023_Freeze:
        case a066_IceCircel: return Detail(13, (v2 + bonus) * 100);
        case a024_Headshot:
        case a026_Homming:
        case a033_WallPiercing: return Detail(14, percent);
        case a027_WeaponSpeedUp: return Detail(15, percent);
        case a028_NowHeal:
        case a034_RoomBlessings: return Detail(16, percent);
        case a035_DamageResistance: return Detail(17, shortened, v2, v3 * 100);
        case a036_BlessingArmor: return Detail(18, percent, v2 * 100);
        case a016_Rebound:
        // A count, which is 1 without any enchantment and ignores the row's values: level 2 shows
        // 3.
        case a017_Rebound_Wall: return Detail(19, level + 1);
        case a030_PassThrough: return Detail(20, level + 1);
        case a031_Shield: return Detail(21, level + 1);
        // Value2 is a factor here, of which only the part above 1 is shown: 1.5 reads as 50.
        case a037_BloodRevenge: return Detail(22, -percent, (v2 - 1) * 100);
        // `Tidied` has to come first: a product of 29.999998 then reaches `Truncate` as 30.
        case a038_AdvocatePeace: return Detail(23, Truncate(Tidied((1 - (v2 + bonus)) * 100)), v1 * 100);
        // Value2 is the share that is left, and the text gets what is missing from it: 0.7 reads
        // as 30.
        case a039_MoveDeceleration: return Detail(24, shortened, 100 - v2 * 100);
        case a040_ThrowDeceleration: return Detail(25, shortened, 100 - v2 * 100);
        case a041_MasterAvoidance: return Detail(26, percent);
        case a048_PropertyGod: return Detail(27, percent);
        case a049_TrapResearcher: return Detail(28, 100 - shortened * 100);
        case a050_Bind: return Detail(29, shortened, 10);
        case a061_BossImmunizer:
        case a062_ShortRangeMonsterImmunizer:
        case a063_LongRangeMonsterImmunizer:
            return Detail(40 + after(a061_BossImmunizer), Truncate(Tidied((1 - shortened) * 100)));
        // The description then stands without a line of figures.
        default: return "";
    }
}

}  // namespace

QL_COMPONENT(SkillPopup);

Ref<SkillPopup> SkillPopup::Instance() {
    return SceneClone(_ins, "UI/Prefab/SkillPopup", Lobby::Instance()->Owner());
}

std::string SkillPopup::Get_DescWithValue(const SkillData& sd, bool next) {
    // At the cap, say 5 of 5, the current text still has the figures of level 5, while the next
    // one asks for level 6 and reads "Max".
    const int level = sd.OutGameLv + (next ? 1 : 0);
    return Localize(sd.Desc) + "\n\n" + (level > sd.MaxLv ? "Max" : Figures(sd, level));
}

void SkillPopup::Describe(Members& members) {
    QL_FIELDS(sprite_skillicon, label_skillname, label_lv, label_desc1, label_descnext);
    QL_HANDLERS(OnClick_Close);
}

void SkillPopup::Set(const SkillData& sd) {
    Show(Bind(this, &SkillPopup::OnClick_Close));
    sprite_skillicon->SetName(sd.Icon);
    label_skillname->SetKey(sd.Name);
    label_lv->SetText(fmt::format("Lv. {} / {}", sd.OutGameLv, sd.MaxLv));
    label_desc1->SetText(Get_DescWithValue(sd, false));
    label_descnext->SetText(Get_DescWithValue(sd, true));
}

}  // namespace ql
