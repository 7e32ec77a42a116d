#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "data/records/ChapterServerData.h"
#include "data/records/ChapterStageData.h"
#include "data/records/MyValue.h"
#include "platform/core/Clock.h"

namespace ql {

struct Catalogue;

inline constexpr std::chrono::minutes kEnergyInterval{12};

/// The two boxes, which index their keys and their free times.
enum Box { kHeroBox, kLegendBox };

enum class AdRemover { None, Month, Permanent };

struct OwnedItem {
    std::int64_t seq = 0;
    eEquipType type{};
    eGrade grade{};
    int level = 1;

    bool operator==(const OwnedItem&) const = default;
};

/// The latest run.
struct Run {
    bool open = false;
    int chapter = 0;
    DateTime startedAt;
    ChapterServerData grant;
    /// The most account experience that its report may add.
    int expLimit = 0;
    /// Once reported: the report and its answer, for a client that never heard it and asks again.
    std::string report;
    std::string answer;
};

/// Everything that the back end holds for the player.
struct Account {
    static Account Create(const Catalogue& catalogue, DateTime now);

    /// Applies what time has brought: energy, a new day's counts, the end of an ad remover.
    void CatchUp(const Catalogue& catalogue, DateTime now);
    const OwnedItem& AddItem(eEquipType type, eGrade grade, int level = 1);
    /// Null when there is none.
    OwnedItem* FindItem(std::int64_t seq);
    void RemoveItem(std::int64_t seq);
    int& Balance(eCurrencyType currency);
    int SkillLevel(eSkill skill) const;

    std::string id;
    std::string displayName;
    std::string cipherKey;
    /// The account counts as new until a client has fetched its first bow.
    bool isNew = true;
    bool agreed = false;

    int gold = 0;
    int gems = 0;
    int energy = MyValue::MaxEnergy;
    /// When the last point came, or when the energy was last seen full.
    DateTime energyChargedAt;
    std::array<int, 2> keys{};
    std::array<int, kScrollKinds> scrolls{};
    int reviveTickets = 0;

    int exp = 0;
    ChapterStageData progress{.RewardStage = 0};
    /// The fastest clear of each chapter, in milliseconds.
    std::map<int, int> clearTimes;
    Run run;

    int selectedHeroine = 1;
    std::set<int> heroines{1};
    /// Bought levels of passive skills, and enchant levels of run skills.
    std::map<eSkill, int> skillLevels;
    std::vector<OwnedItem> items;
    std::int64_t lastSeq = 0;

    /// The UTC day that the daily counts belong to.
    DateTime day;
    int energyVideos = 0;
    int reviveVideos = 0;
    bool attendanceOpen = false;
    int attendanceDays = 0;

    std::array<DateTime, 2> freeBoxAt{};
    /// The last box opened was a legend box bought for gems, so the next is cheaper.
    bool rebuyOffered = false;
    std::array<DateTime, 3> dayPackAt{};
    int packagesBought = 0;
    AdRemover adRemover = AdRemover::None;
    DateTime adRemoverAt;
    std::set<std::string> couponsUsed;
    int newYearExchanges = 0;
};

}  // namespace ql
