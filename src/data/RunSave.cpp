/*
 * Keeps an unfinished run in Settings, one encrypted entry per value, and puts it back into
 * UserInfoManager. Saving writes the stage first and then loot, skills and the heroine's state.
 * Loading collects everything in a SavedRun before any live data changes, so an error halfway has
 * nothing to undo. The skills on offer have an entry of their own, which saving or dropping the
 * run leaves alone.
 */
#include "data/RunSave.h"

#include <fmt/format.h>

#include "data/UserInfoManager.h"
#include "data/tables/Table_Skill.h"
#include "framework/AesOperation.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Settings.h"
#include "server/ServerInfo.h"

namespace ql::KXUtil {
namespace {

using AesOperation::DecryptString;
using AesOperation::EncryptString;

constexpr const char* kOffer = "InGame_SelectSkills";

std::string Numbered(const char* name, int number) {
    return name + std::to_string(number);
}

// Entries are found again by their encrypted name, so EncryptString must give the same text for
// the same name each time.
template <class T>
void Write(const std::string& name, const T& value) {
    Settings::SetString(EncryptString(name), EncryptString(fmt::to_string(value)));
}

/// Throws when the entry is damaged, or absent without a fallback.
std::string Read(const std::string& name, const char* fallback = nullptr) {
    const std::string key = EncryptString(name);
    // The fallback covers only a missing entry. One that exists is decrypted even so, and damage
    // in it is not hidden by a default.
    return fallback && !Settings::Has(key) ? fallback : DecryptString(Settings::GetString(key));
}

// Enums are saved by name, so reordering them is harmless, but renaming a saved enumerator makes
// value() throw and the whole run is dropped.
template <class E>
E ReadEnum(const std::string& name) {
    return ParseEnum<E>(Read(name)).value();
}

bool ReadBool(const std::string& name) {
    const std::string text = Read(name);
    if (text != "True" && text != "False") throw std::invalid_argument(name + " is neither true nor false");
    return text == "True";
}

// Skill levels wait here beside their table rows and are written to the rows only once the whole
// save has been read.
struct SavedRun {
    int stage = kNoRun;
    ChapterServerData loot;
    std::vector<std::pair<SkillData*, int>> skillLevels;
    int level = 1;
    int exp = 0;
    int hp = 0;
    bool revived = false;
    float anger = 0;
};

SavedRun ReadEntries() {
    SavedRun run{.stage = Parse<int>(Read("InGame_CurMap", "-1"))};
    // Without a stage the other entries are not read, since a cleared save still holds the old
    // ones.
    if (run.stage < 0) return {};
    for (int i = 0; i < kScrollKinds; ++i)
        run.loot.arr_MaxScroll[i] = Parse<int>(Read(Numbered("InGame_Scroll", i), "0"));
    // The count decides how many items are read. Higher numbers left by a longer save are ignored,
    // while a missing one below the count throws.
    for (int i = 0, count = Parse<int>(Read("InGameItemAmount", "0")); i < count; ++i) {
        run.loot.list_Item.push_back(ReadEnum<eEquipType>(Numbered("InGame_Item", i)));
    }
    run.loot.GoldPerMob = Parse<int>(Read("InGame_Gold", "0"));
    for (int i = 0, count = Parse<int>(Read("InGame_SkillListCount", "0")); i < count; ++i) {
        run.skillLevels.emplace_back(&Table_Skill::Instance()->Row(ReadEnum<eSkill>(Numbered("InGame_Skill", i))),
                                     Parse<int>(Read(Numbered("InGame_SkillLevel", i))));
    }
    // From here on no entry has a fallback: a saved stage without them counts as damaged.
    run.level = Parse<int>(Read("InGame_PCLv"));
    run.exp = Parse<int>(Read("InGame_PCExp"));
    run.hp = Parse<int>(Read("InGame_PCHP"));
    run.revived = ReadBool("InGame_PCReincarnation");
    run.anger = Parse<float>(Read("InGame_PCAnger"));
    return run;
}

SavedRun ReadRun() {
    try {
        return ReadEntries();
    } catch (const std::exception& error) {
        Log::Warning("the saved run is damaged, and was dropped: {}", error.what());
        // This overwrites just the stage, which is enough for the next read to stop early instead
        // of failing again.
        Save_InGameData(kNoRun);
        return {};
    }
}

// Takes what the run has already collected off the grant: 5 scrolls granted and 2 collected leave
// 3. Each collected item removes one equal item, so duplicates count singly, and an item not in
// the grant is skipped.
void TakeFromGrant(const ChapterServerData& loot, ChapterServerData& grant) {
    for (int i = 0; i < kScrollKinds; ++i) grant.arr_MaxScroll[i] -= loot.arr_MaxScroll[i];
    for (const eEquipType item : loot.list_Item) {
        const auto granted = std::ranges::find(grant.list_Item, item);
        if (granted != grant.list_Item.end()) grant.list_Item.erase(granted);
    }
}

}  // namespace

void Save_InGameData(int _curMap) {
    Write("InGame_CurMap", _curMap);
    // For kNoRun the remaining entries stay stored, but ReadEntries no longer reaches them.
    if (_curMap < 0) return;

    const UserInfoManager& user = *UserInfoManager::Instance();
    const ChapterServerData& loot = user.m_ChapterGetItemInfo;
    for (int i = 0; i < kScrollKinds; ++i) Write(Numbered("InGame_Scroll", i), loot.arr_MaxScroll[i]);
    Write("InGameItemAmount", loot.list_Item.size());
    for (int i = 0; i < std::ssize(loot.list_Item); ++i) Write(Numbered("InGame_Item", i), EnumName(loot.list_Item[i]));
    Write("InGame_Gold", loot.GoldPerMob);
    Write("InGame_SkillListCount", user.dic_SkillData.size());
    for (int i = 0; const auto& [skill, row] : user.dic_SkillData) {
        Write(Numbered("InGame_Skill", i), EnumName(skill));
        // The number goes up only here, after both writes, so a skill and its level share it.
        Write(Numbered("InGame_SkillLevel", i++), row->Level);
    }
    Write("InGame_PCLv", user.InGameLv);
    Write("InGame_PCExp", user.InGameExp);
    Save_PCHP(user.InGameHP);
    Save_PCReincarnation(user.IsInGameReincarnation);
    Write("InGame_PCAnger", user.InGameAnger);
}

// Replaces this one entry, so health can be saved again without rewriting the rest of the run.
void Save_PCHP(int _hp) {
    Write("InGame_PCHP", _hp);
}

void Save_PCReincarnation(bool _revived) {
    // ReadBool accepts exactly these two spellings.
    Write("InGame_PCReincarnation", std::string(_revived ? "True" : "False"));
}

// Reads the entire save, not just the stage, so a stage is reported only if the rest can be
// restored too.
int Get_InGameData_Stage() {
    return ReadRun().stage;
}

bool Set_InGameData_Stage(const nlohmann::ordered_json& jsonData) {
    const SavedRun run = ReadRun();
    if (run.stage == kNoRun) return false;
    ServerInfo::Instance()->Save_InGameServerData(jsonData);
    // Must follow Save_InGameServerData, so that the loot comes off the new grant.
    TakeFromGrant(run.loot, ServerInfo::Instance()->m_ChapterServerData);

    UserInfoManager& user = *UserInfoManager::Instance();
    user.m_ChapterGetItemInfo = run.loot;
    // Has to come before the loop, as it empties the held skills.
    user.Init_Skill();
    for (const auto& [row, level] : run.skillLevels) {
        row->Level = level;
        // Add_Skill would not do here: it raises the level by one, turning a saved 3 into 4.
        user.Set_Skill(row->SkillID, *row);
    }
    user.InGameLv = run.level;
    user.InGameExp = run.exp;
    user.InGameHP = run.hp;
    user.IsInGameReincarnation = run.revived;
    user.InGameAnger = run.anger;
    return true;
}

void Save_SelectSkills(const std::vector<int>& _lst) {
    // The empty value is stored unencrypted, because Load_SelectSKills checks the raw setting for
    // emptiness before it decrypts.
    if (_lst.empty()) return Settings::SetString(EncryptString(kOffer), "");
    // The places 4, 0 and 7 are stored as "4/0/7".
    Write(kOffer, fmt::format("{}", fmt::join(_lst, "/")));
}

std::string Load_SelectSKills() {
    try {
        return Settings::GetString(EncryptString(kOffer)).empty() ? "" : Read(kOffer);
    } catch (const std::exception&) {
        // A damaged offer counts as no offer and does not affect the saved run.
        return "";
    }
}

}  // namespace ql::KXUtil
