#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Action.h"

namespace ql {

struct GamesServiceConfig {
    bool requestServerCode = false;
    bool forceRefresh = false;
    std::vector<std::string> scopes;
    bool debugLog = false;
};

/// The device's games service: who is playing, and their achievements and scores.
class GamesService {
public:
    virtual ~GamesService() = default;

    virtual void Activate(const GamesServiceConfig& config) = 0;
    /// Answers in a later frame with whether it worked and the service's message.
    virtual void SignIn(Callback<bool, const std::string&> onAnswer) = 0;
    virtual void SignOut() = 0;
    /// Proves the signed-in user to the back end. Empty unless the configuration asked for one.
    virtual std::string ServerCode() const = 0;
    virtual std::string UserName() const = 0;

    virtual void Unlock(const std::string& achievementId) = 0;
    virtual void SetProgress(const std::string& achievementId, double percent) = 0;
    virtual void PostScore(const std::string& leaderboardId, std::int64_t score) = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& leaderboardId) = 0;
};

}  // namespace ql
