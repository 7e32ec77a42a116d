/*
 * Passes finished achievements and leaderboard times on to the games service, and builds the ids
 * that both are filed under.
 */
#include "server/GamesServiceManager.h"

#include "platform/core/Log.h"
#include "platform/services/GamesService.h"
#include "platform/services/Services.h"

namespace ql {

void GamesServiceManager::Complete_Achievement(const std::string& id) {
    GamesService& games = Services::Current().games;
    games.Unlock(id);
    games.SetProgress(id, 100);
}

void GamesServiceManager::Update_Rank(std::int64_t milliseconds, const std::string& id) {
    Log::Info("Update_Rank : {} S ; {}", id, milliseconds);
    Services::Current().games.PostScore(id, milliseconds);
}

// Chapter 3 gives "clear_chapter_3", which has to match the id set up with the games service.
std::string GamesServiceManager::AchievementId(int chapter) {
    return fmt::format("clear_chapter_{}", chapter);
}

std::string GamesServiceManager::LeaderboardId(int chapter) {
    return fmt::format("fastest_chapter_{}", chapter);
}

}  // namespace ql
