#pragma once

#include <optional>

#include "platform/core/Node.h"
#include "platform/services/GamesService.h"

namespace ql {

class Courier;
class Database;

/// Signs in the profile's one user, and keeps their achievements and best scores.
class LocalGamesService : public GamesService {
public:
    LocalGamesService(Database& database, Courier& courier);

    /// Whether the code is the one given to the user who is signed in.
    bool Issued(const std::string& serverCode) const { return !serverCode.empty() && serverCode == serverCode_; }
    bool IsSignedIn() const { return signedIn_; }
    bool IsUnlocked(const std::string& achievementId) const;
    /// Scores are times, so the best is the lowest.
    std::optional<std::int64_t> BestScore(const std::string& leaderboardId) const;

    void Activate(const GamesServiceConfig& config) override { config_ = config; }
    void SignIn(Callback<bool, const std::string&> onAnswer) override;
    void SignOut() override;
    std::string ServerCode() const override { return serverCode_; }
    std::string UserName() const override;
    void Unlock(const std::string& achievementId) override { SetProgress(achievementId, kComplete); }
    void SetProgress(const std::string& achievementId, double percent) override;
    void PostScore(const std::string& leaderboardId, std::int64_t score) override;
    void ShowAchievements() override;
    void ShowLeaderboard(const std::string& leaderboardId) override;

private:
    static constexpr std::int64_t kComplete = 100;

    Database& database_;
    Courier& courier_;
    Node settings_;
    GamesServiceConfig config_;
    bool signedIn_ = false;
    std::string serverCode_;
};

}  // namespace ql
