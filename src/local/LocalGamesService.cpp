/*
 * Keeps one user's sign-in state in memory, and their achievements and best times in two database
 * tables. SignIn goes through the courier, which sets signedIn_ and the server code before the
 * answer is posted; until then SetProgress and PostScore do nothing. The ids that count and the
 * user's name come from the settings in backend.yaml. The two Show methods read the tables back
 * and hand the rows to RecordsView.
 */
#include "local/LocalGamesService.h"

#include <algorithm>

#include "local/Courier.h"
#include "local/screens/RecordsView.h"
#include "platform/core/Assets.h"
#include "platform/core/DateText.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/storage/Cipher.h"
#include "platform/storage/Database.h"
#include "platform/ui/text/Localization.h"

namespace ql {

LocalGamesService::LocalGamesService(Database& database, Courier& courier)
    : database_(database), courier_(courier), settings_(Assets::Load("backend.yaml").At("gamesService")) {
    // The primary keys are what the inserts in SetProgress and PostScore conflict on, so an id
    // keeps a single row. Tables that already exist keep their rows.
    database_.Run("CREATE TABLE IF NOT EXISTS achievements (id TEXT PRIMARY KEY, percent INTEGER NOT NULL)");
    database_.Run("CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT PRIMARY KEY, best INTEGER NOT NULL)");
}

bool LocalGamesService::IsUnlocked(const std::string& achievementId) const {
    // Partial progress has a row too, so the percent must match: an achievement at 99 is still
    // locked.
    return !database_.Run("SELECT 1 FROM achievements WHERE id = ? AND percent = ?", {achievementId, kComplete})
                .empty();
}

std::optional<std::int64_t> LocalGamesService::BestScore(const std::string& leaderboardId) const {
    const auto rows = database_.Run("SELECT best FROM scores WHERE leaderboard = ?", {leaderboardId});
    if (rows.empty()) return std::nullopt;
    return Parse<std::int64_t>(rows[0].at(0));
}

void LocalGamesService::SignIn(Callback<bool, const std::string&> onAnswer) {
    const auto serve = [&]() -> Action {
        signedIn_ = true;
        // A repeated sign-in keeps its code unless forceRefresh asks for a new one. Issued
        // compares with this value, so an earlier code stops matching once it is replaced.
        if (config_.requestServerCode && (serverCode_.empty() || config_.forceRefresh)) {
            // 18 bytes make exactly 24 Base64 characters, with no padding.
            serverCode_ = ToBase64(SecureRandomBytes(18));
        }
        if (config_.debugLog) Log::Info("games service: {} signed in", UserName());
        return [&courier = courier_, onAnswer, seconds = settings_.At("signInSeconds").As<float>()] {
            courier.Post([onAnswer] { onAnswer(true, ""); }, seconds);
        };
    };
    courier_.Send("GamesSignIn", serve, [onAnswer](const Fault&) { onAnswer(false, Localize("GamesSignInFailed")); });
}

void LocalGamesService::SignOut() {
    signedIn_ = false;
    // With the code emptied, Issued refuses whatever it is given, because it turns down the empty
    // string as well.
    serverCode_.clear();
}

std::string LocalGamesService::UserName() const {
    return signedIn_ ? settings_.At("userName").Text() : "";
}

void LocalGamesService::SetProgress(const std::string& achievementId, double percent) {
    if (!signedIn_ || !settings_.At("achievements")[achievementId]) return;
    // ?2 reuses the second bound value, and max keeps progress from falling: 40 followed by 25
    // stays 40. The cast drops fractions, so 99.9 is stored as 99 and does not unlock.
    database_.Run("INSERT INTO achievements VALUES (?, ?) ON CONFLICT DO UPDATE SET percent = max(percent, ?2)",
                  {achievementId, static_cast<std::int64_t>(std::clamp<double>(percent, 0, kComplete))});
}

void LocalGamesService::PostScore(const std::string& leaderboardId, std::int64_t score) {
    if (!signedIn_ || !settings_.At("leaderboards")[leaderboardId]) return;
    database_.Run("INSERT INTO scores VALUES (?, ?) ON CONFLICT DO UPDATE SET best = min(best, ?2)",
                  {leaderboardId, score});
}

void LocalGamesService::ShowAchievements() {
    std::vector<RecordsView::Row> rows;
    for (const auto& [id, chapter] : settings_.At("achievements").Entries()) {
        const bool unlocked = IsUnlocked(id);
        rows.push_back({.icon = unlocked ? "trophy" : "lock",
                        .name = Localize("AchievementClearChapter", chapter.Text()),
                        .value = Localize(unlocked ? "AchievementUnlocked" : "AchievementLocked"),
                        .earned = unlocked});
    }
    RecordsView::Open(Localize("AchievementsTitle"), rows);
}

void LocalGamesService::ShowLeaderboard(const std::string& leaderboardId) {
    const Node& chapter = settings_.At("leaderboards")[leaderboardId];
    if (!chapter) return;
    std::vector<RecordsView::Row> rows;
    // Without a score the view still opens, with no rows.
    if (const auto best = BestScore(leaderboardId)) {
        rows.push_back({.icon = "crown",
                        .name = UserName(),
                        .value = FormatDuration(std::chrono::milliseconds(*best)),
                        .earned = true});
    }
    RecordsView::Open(Localize("LeaderboardTitle", chapter.Text()), rows);
}

}  // namespace ql
