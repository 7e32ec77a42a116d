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

constexpr double kLongestStage = 420;

struct Kit {
    eGrade grade;
    int itemLevel;
    /// How many slots are filled.
    size_t slots;
    int passiveLevel;
    int enchantLevel;
};

constexpr std::array kOutfit{a01_Weapon, b01_Armor, c02_Helmet, d01_Amulet, e02_Ring, e04_Ring};
constexpr std::array<Kit, 5> kFairByChapter{{
    {a01_Normal, 8, 3, 1, 0},
    {a02_Rare, 16, 5, 3, 0},
    {a03_Unique, 24, 6, 5, 1},
    {a04_Epic, 32, 6, 7, 1},
    {a04_Epic, 40, 6, 11, 2},
}};
constexpr Kit kBest{a06_Legend, MyValue::MaxItemLevel, 6, 99, 99};

void Outfit(Account& account, const Kit& kit) {
    for (size_t slot = 0; slot < kit.slots; ++slot) account.AddItem(kOutfit.at(slot), kit.grade, kit.itemLevel);
    std::vector<SkillData> skills;
    ReadTable({.name = "skill", .json = Assets::Read("tables/skill.json")}, skills);
    for (const SkillData& skill : skills) {
        account.skillLevels[skill.SkillID] = std::min(skill.Passive ? kit.passiveLevel : kit.enchantLevel, skill.MaxLv);
    }
}

void PrintStage(double seconds) {
    const UserInfoManager& user = *UserInfoManager::Instance();
    const Ref<PCActor> heroine = Scenes::FindFirst<PCActor>();
    fmt::print("stage {:2} at {:4.0f} s: level {:2}, {} of {} HP\n", user.CurStage, seconds, heroine->LV,
               heroine->Get_HP(), heroine->Get_MaxHP());
}

}  // namespace

std::string RunReport::Json() const {
    return fmt::format(R"({{"cleared": {}, "stage": {}, "game_seconds": {:.1f}, "wall_seconds": {:.2f}, "errors": {}, )"
                       R"("hash": "{:016x}", "stuck": {}, "reported": {}, "gold": {}}})",
                       cleared, stage, gameSeconds, wallSeconds, errors, hash, stuck, reported, gold);
}

void SignInWith(Driver& driver, Gear gear, int chapter) {
    if (gear == Gear::starter) return driver.SignIn();
    const Kit& kit = gear == Gear::best ? kBest : kFairByChapter.at(chapter - 1);
    LocalServices::Current().backEnd.EditAccount([&kit](Account& account) { Outfit(account, kit); });
    driver.SignIn();

    Table_Equip& items = *Table_Equip::Instance();
    const std::vector<ItemRef> owned = items.Get_AllInventoryItemList();
    for (size_t slot = 0; slot < kit.slots; ++slot)
        items.UnEquipAndEquip(*owned.at(owned.size() - kit.slots + slot), kSlots[slot]);
}

RunReport Autoplay(Driver& driver, bool trace) {
    const auto began = std::chrono::steady_clock::now();
    const double start = Time::Real();
    const UserInfoManager& user = *UserInfoManager::Instance();
    RunReport report{.stage = user.CurStage};

    Bot bot(driver);
    for (double stageStart = start; !report.stuck && bot.Play(1);) {
        if (std::exchange(report.stage, user.CurStage) != user.CurStage) {
            stageStart = Time::Real();
            if (trace) PrintStage(stageStart - start);
        }
        report.stuck = Time::Real() - stageStart > kLongestStage;
    }
    report.stage = user.CurStage;
    report.gameSeconds = Time::Real() - start;
    report.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    report.cleared = !report.stuck && MonsterInfo::Instance() && RoomHeadcount() == 0 && !RoomHeroine()->IsDown();
    report.gold = user.Get_GetItemInfo_Gold();
    report.reported =
        !report.stuck && driver.WaitUntil([] { return !LocalServices::Current().backEnd.ReadAccount().run.open; }, 10);
    report.errors = static_cast<int>(driver.Errors().size());
    report.hash = bot.Hash();
    return report;
}

}  // namespace ql
