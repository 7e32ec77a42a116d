/*
 * Prepares an account for a run and lets a bot play it through. `SignInWith` writes items and
 * skills into the account, signs in and puts the items on. `Autoplay` expects a run that has
 * already begun, watches its stages for a standstill and gathers the outcome in a `RunReport`.
 */
#include "workbench/Autoplay.h"

#include "actors/heroine/PCActor.h"
#include "data/UserInfoManager.h"
#include "data/records/EquipRules.h"
#include "data/records/TableReader.h"
#include "data/tables/Table_Equip.h"
#include "local/LocalServices.h"
#include "platform/core/Assets.h"

#include "platform/core/Time.h"
#include "platform/scene/Scenes.h"
#include "stage/MonsterInfo.h"
#include "workbench/bot/Bot.h"

namespace ql {
namespace {

using enum eEquipType;
using enum eGrade;

// Seconds of `Time::Real()` that a single stage may last before the run counts as stuck.
constexpr double kLongestStage = 420;

struct Kit {
    eGrade grade;
    int itemLevel;
    /// From `b001_HP` on. An account has at most as many of these as it has levels.
    std::array<int, 9> passiveLevels;
    // Raises each skill that is not passive to its `MaxLv`. Without it they are set to 0.
    bool enchanted = false;
};

// The order matters: `SignInWith` puts the item at each place here into the slot at the same place
// in `kSlots`.
constexpr std::array kOutfit{a01_Weapon, b01_Armor, c02_Helmet, d01_Amulet, e02_Ring, e04_Ring};
/// What the drops and rewards of about 6, 16, 26, 40 and 60 runs pay for.
constexpr std::array<Kit, 5> kFairByChapter{{
    {a01_Normal, 6, {1, 1, 1, 1, 1, 1, 1, 1, 0}},
    {a02_Rare, 9, {2, 2, 2, 2, 2, 2, 2, 2, 2}},
    {a02_Rare, 12, {3, 3, 3, 3, 3, 3, 3, 3, 3}},
    {a03_Unique, 16, {4, 4, 4, 4, 4, 4, 4, 4, 4}},
    {a04_Epic, 21, {6, 6, 6, 6, 6, 6, 6, 6, 6}},
}};
constexpr Kit kBest{a06_Legend, MyValue::MaxItemLevel, {20, 20, 20, 0, 0, 0, 10, 10, 0}, true};

void Outfit(Account& account, const Kit& kit) {
    for (const eEquipType type : kOutfit) account.AddItem(type, kit.grade, kit.itemLevel);
    std::vector<SkillData> skills;
    ReadTable({.name = "skill", .json = Assets::Read("tables/skill.json")}, skills);
    for (const SkillData& skill : skills) {
        // Passive skills are numbered on from `b001_HP`, so the difference is the place in
        // `passiveLevels`. It means nothing for other skills and is not used for them.
        const int passive = static_cast<int>(skill.SkillID) - static_cast<int>(eSkill::b001_HP);
        account.skillLevels[skill.SkillID] = skill.Passive   ? kit.passiveLevels.at(passive)
                                             : kit.enchanted ? skill.MaxLv
                                                             : 0;
    }
}

void PrintStage(double seconds) {
    const UserInfoManager& user = *UserInfoManager::Instance();
    const Ref<PCActor> heroine = Scenes::FindFirst<PCActor>();
    fmt::print("stage {:2} at {:4.0f} s: level {:2}, {} of {} HP\n", user.CurStage, seconds, heroine->LV,
               heroine->Get_HP(), heroine->Get_MaxHP());
}

}  // namespace

// The hash is written as a string of 16 hexadecimal digits, since many JSON readers cannot hold a
// 64-bit number exactly.
std::string RunReport::Json() const {
    return fmt::format(R"({{"cleared": {}, "stage": {}, "game_seconds": {:.1f}, "wall_seconds": {:.2f}, "errors": {}, )"
                       R"("hash": "{:016x}", "stuck": {}, "reported": {}, "gold": {}}})",
                       cleared, stage, gameSeconds, wallSeconds, errors, hash, stuck, reported, gold);
}

void SignInWith(Driver& driver, Gear gear, int chapter) {
    if (gear == Gear::starter) return driver.SignIn();
    // Chapters count from 1, and one beyond the table makes `at` throw. The best kit is the same
    // for each chapter.
    const Kit& kit = gear == Gear::best ? kBest : kFairByChapter.at(chapter - 1);
    LocalServices::Current().backEnd.EditAccount([&kit](Account& account) { Outfit(account, kit); });
    driver.SignIn();

    Table_Equip& items = *Table_Equip::Instance();
    // The outfit was added last, so it is sought at the end of the list: with ten items owned and
    // six to wear, slot 0 gets the item at index 4.
    const std::vector<ItemRef> owned = items.Get_AllInventoryItemList();
    for (size_t slot = 0; slot < kOutfit.size(); ++slot)
        items.UnEquipAndEquip(*owned.at(owned.size() - kOutfit.size() + slot), kSlots[slot]);
}

RunReport Autoplay(Driver& driver, bool trace) {
    const auto began = std::chrono::steady_clock::now();
    const double start = Time::Real();
    const UserInfoManager& user = *UserInfoManager::Instance();
    RunReport report{.stage = user.CurStage};

    Bot bot(driver);
    for (double stageStart = start; !report.stuck && bot.Play(1);) {
        // Stores the new stage and compares the old one with it in one go. Each change of stage
        // restarts the clock for `kLongestStage`.
        if (std::exchange(report.stage, user.CurStage) != user.CurStage) {
            stageStart = Time::Real();
            if (trace) PrintStage(stageStart - start);
        }
        report.stuck = Time::Real() - stageStart > kLongestStage;
    }
    report.stage = user.CurStage;
    report.gameSeconds = Time::Real() - start;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    // Taken before the wait below, which lets the game run on.
    report.cleared = !report.stuck && MonsterInfo::Instance() && RoomHeadcount() == 0 && !RoomHeroine()->IsDown();
    report.gold = user.Get_GetItemInfo_Gold();
    // A stuck run is not waited for. Otherwise the run has ten seconds to be closed in the stored
    // account.
    report.reported =
        !report.stuck && driver.WaitUntil([] { return !LocalServices::Current().backEnd.ReadAccount().run.open; }, 10);
    // Counted after the wait, so that errors while reporting are included.
    report.errors = static_cast<int>(driver.Errors().size());
    report.hash = bot.Hash();
    return report;
}

}  // namespace ql
