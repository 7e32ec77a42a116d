#pragma once

#include "platform/services/Videos.h"

namespace ql {

class Courier;

/// The first video service. Its videos are the placeholder screen.
class LocalVideoService : public VideoService {
public:
    explicit LocalVideoService(Courier& courier) : courier_(courier) {}

    void Start(const std::string&) override {}
    std::unique_ptr<RewardedVideo> CreateVideo(const std::string& unitId, VideoEvents events) override;

private:
    Courier& courier_;
};

/// The second video service, with the same placeholder in every placement.
class LocalPlacementService : public PlacementService, public Tracked {
public:
    explicit LocalPlacementService(Courier& courier) : courier_(courier) {}

    void SetListener(PlacementListener& listener) override { listener_ = &listener; }
    void Start(const std::string& gameId) override;
    bool IsReady(const std::string& placementId) const override;
    void Show(const std::string& placementId) override;

private:
    void Load();
    void OnLoaded();
    void OnEnded(bool watched);

    Courier& courier_;
    PlacementListener* listener_ = nullptr;
    bool ready_ = false;
};

}  // namespace ql
