#pragma once

#include <string>
#include <vector>

#include "data/records/TableReader.h"
#include "platform/services/BackEnd.h"

namespace ql {

/// What the back end knows besides the account: the game's tables, and assets/backend.yaml.
struct Catalogue {
    struct Gifts {
        int gold = 0;
        int gems = 0;
        int heroBoxKeys = 0;
        int reviveTickets = 0;
        int newYearExchanges = 0;
    };

    struct RunBudget {
        int goldPerMonster = 0;
        int scrollsOfEachKind = 0;
        int items = 0;
    };

    static Catalogue Load();

    /// Each gives null when there is no such row.
    const ChapterInfoData* Chapter(int chapter) const;
    const PlayerData* Heroine(int number) const;
    const ShopData* Article(int shopId) const;
    const ShopData* Product(const std::string& productId) const;
    const SkillData* Skill(eSkill skill) const;

    std::vector<AttendanceData> attendance;
    std::vector<ChapterInfoData> chapters;
    std::vector<ChapterRewardData> chapterRewards;
    std::vector<EquipData> items;
    std::vector<PlayerData> heroines;
    std::vector<ShopData> shop;
    std::vector<SkillData> skills;
    UserLevels levels;

    std::string status;
    /// Each version of the game, and the day from which it is refused.
    std::map<std::string, std::string> versions;
    std::vector<std::string> coupons;
    /// With text keys for titles and bodies.
    std::vector<NewsItem> news;
    Gifts newAccount;
    int dailyEnergyVideos = 0;
    int dailyReviveVideos = 0;
    std::vector<int> freeBoxHours;
    int newYearScrolls = 0;
    /// By chapter, from the first.
    std::vector<RunBudget> runs;
};

}  // namespace ql
