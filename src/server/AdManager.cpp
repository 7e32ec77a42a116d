/*
 * Keeps one rewarded video loaded and, when a reward is asked for, tries that video, then the
 * placement service, then a popup. A finished video and the popup's buttons all end in
 * GrantReward, which just raises CanGetReward; the next OnUpdate lowers it and runs the action
 * stored in Act_AfterAD. The owner of an ad remover skips all this and gets the action run at
 * once.
 */
#include "server/AdManager.h"

#include "data/UserInfoManager.h"
#include "framework/screens/PopupManager.h"
#include "platform/core/Log.h"
#include "platform/scene/Members.h"
#include "platform/services/Services.h"
#include "platform/ui/text/Localization.h"

namespace ql {
namespace {

constexpr const char* kPlacement = "rewardedVideo";

Action LogsEvent(const char* name) {
    return [name] { Log::Info("{} event received", name); };
}

Callback<const std::string&> LogsFailure(const char* name) {
    return [name](const std::string& message) { Log::Info("{} event received with message: {}", name, message); };
}

}  // namespace

QL_COMPONENT(AdManager);

void AdManager::OnCreated() {
    Owner().KeepAcrossScenes();
    instance_ = this;
}

void AdManager::OnStart() {
    const Services& services = Services::Current();
    services.videos.Start(appId);
    RequestVideo();
    services.placements.SetListener(*this);
    services.placements.Start(gameId);
}

void AdManager::OnUpdate() {
    // The flag is lowered and the action taken out before it runs, so an action that calls Show_Ad
    // again can store the next one.
    if (std::exchange(CanGetReward, false)) std::exchange(Act_AfterAD, nullptr)();
}

void AdManager::Show_Ad(Action act) {
    // A grant that OnUpdate hasn't paid yet is dropped, or it would run the new action before its
    // video has played.
    CanGetReward = false;
    Act_AfterAD = std::move(act);
    PlacementService& placements = Services::Current().placements;
    if (UserInfoManager::Instance()->ADRemoverType != 0) {
        std::exchange(Act_AfterAD, nullptr)();
    } else if (m_rewardedAd && m_rewardedAd->IsLoaded()) {
        m_rewardedAd->Show();
    } else if (placements.IsReady(kPlacement)) {
        placements.Show(kPlacement);
    } else {
        // With neither source ready the player still gets the reward, whichever button closes the
        // popup.
        const Action grant = Bind(this, &AdManager::GrantReward);
        ShowPopup(Localize("NoAddWarning"), grant, grant);
    }
}

void AdManager::RequestVideo() {
    m_rewardedAd =
        Services::Current().videos.CreateVideo(adUnitId, {.loaded = LogsEvent("HandleRewardedAdLoaded"),
                                                          .failedToLoad = LogsFailure("HandleRewardedAdFailedToLoad"),
                                                          .opening = LogsEvent("HandleRewardedAdOpening"),
                                                          .failedToShow = LogsFailure("HandleRewardedAdFailedToShow"),
                                                          .rewardEarned = Bind(this, &AdManager::OnRewardEarned),
                                                          .closed = Bind(this, &AdManager::OnVideoClosed)});
    m_rewardedAd->Load();
}

void AdManager::OnRewardEarned(const VideoReward& reward) {
    Log::Info("HandleUserEarnedReward {} {}", reward.type, reward.amount);
    GrantReward();
}

void AdManager::OnVideoClosed() {
    Log::Info("HandleRewardedAdClosed event received");
    RequestVideo();
}

void AdManager::OnPlacementFinished(const std::string&, PlacementResult result) {
    // Any other result leaves the action stored but not run, until the next Show_Ad replaces it.
    if (result == PlacementResult::Finished) GrantReward();
}

}  // namespace ql
