#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/services/Videos.h"

namespace ql {

/// Plays rewarded videos. It stands in the splash scene, and is kept from then on.
class AdManager : public Component, public PlacementListener {
public:
    static Ref<AdManager> Instance() { return instance_; }

    /// Runs `act` once the video has paid out, or at once for the owner of an ad remover. A video that is closed
    /// early runs nothing.
    void Show_Ad(Action act);

    void OnPlacementReady(const std::string&) override {}
    void OnPlacementError(const std::string&) override {}
    void OnPlacementStarted(const std::string&) override {}
    void OnPlacementFinished(const std::string& placementId, PlacementResult result) override;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    void RequestVideo();
    void OnRewardEarned(const VideoReward& reward);
    void OnVideoClosed();
    void GrantReward() { CanGetReward = true; }

    static inline Ref<AdManager> instance_;

    std::unique_ptr<RewardedVideo> m_rewardedAd;
    Action Act_AfterAD;
    bool CanGetReward = false;
    std::string appId = "quiverlight";
    std::string adUnitId = "quiverlight.reward";
    std::string gameId = "quiverlight";
};

}  // namespace ql
