#pragma once

#include <memory>
#include <string>

#include "platform/core/Action.h"

namespace ql {

struct VideoReward {
    std::string type;
    int amount = 0;
};

struct VideoEvents {
    Action loaded;
    Callback<const std::string&> failedToLoad;
    Action opening;
    Callback<const std::string&> failedToShow;
    Callback<const VideoReward&> rewardEarned;
    Action closed;
};

/// One video, good for one showing.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void Load() = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// The first video service, which hands out videos one at a time.
class VideoService {
public:
    virtual ~VideoService() = default;

    virtual void Start(const std::string& appId) = 0;
    virtual std::unique_ptr<RewardedVideo> CreateVideo(const std::string& unitId, VideoEvents events) = 0;
};

enum class PlacementResult { Failed, Skipped, Finished };

class PlacementListener {
public:
    virtual void OnPlacementReady(const std::string& placementId) = 0;
    virtual void OnPlacementError(const std::string& message) = 0;
    virtual void OnPlacementStarted(const std::string& placementId) = 0;
    virtual void OnPlacementFinished(const std::string& placementId, PlacementResult result) = 0;

protected:
    ~PlacementListener() = default;
};

/// The second video service, which keeps named placements filled by itself.
class PlacementService {
public:
    virtual ~PlacementService() = default;

    /// The listener must last as long as the frames do.
    virtual void SetListener(PlacementListener& listener) = 0;
    virtual void Start(const std::string& gameId) = 0;
    virtual bool IsReady(const std::string& placementId) const = 0;
    virtual void Show(const std::string& placementId) = 0;
};

}  // namespace ql
