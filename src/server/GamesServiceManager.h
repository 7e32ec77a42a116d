#pragma once

#include <cstdint>
#include <string>

namespace ql {

/// Reports to the device's games service.
class GamesServiceManager {
public:
    GamesServiceManager() = delete;

    static void Complete_Achievement(const std::string& id);
    static void Update_Rank(std::int64_t milliseconds, const std::string& id);

    /// The games service has one achievement and one leaderboard for each chapter.
    static std::string AchievementId(int chapter);
    static std::string LeaderboardId(int chapter);
};

}  // namespace ql
