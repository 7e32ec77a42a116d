/*
 * Plays a placeholder screen for two styles of video service. LocalVideo is one video that reports
 * through its own set of events, while LocalPlacementService reports to a shared listener and
 * loads the next video by itself when one ends. In both, a load goes through the courier and sets
 * a flag, and showing the video clears it.
 */
#include "local/LocalVideos.h"

#include <utility>

#include "local/Courier.h"
#include "local/screens/VideoScreen.h"

namespace ql {
namespace {

constexpr const char* kPlacement = "rewardedVideo";
constexpr const char* kNoVideo = "No video is available";

class LocalVideo : public RewardedVideo, public Tracked {
public:
    LocalVideo(Courier& courier, VideoEvents events) : courier_(courier), events_(std::move(events)) {}

    void Load() override {
        courier_.Send(
            "LoadVideo", [this]() -> Action { return Bind(this, &LocalVideo::OnLoaded); },
            [failedToLoad = events_.failedToLoad](const Fault&) { failedToLoad(kNoVideo); });
    }

    bool IsLoaded() const override { return loaded_; }

    void Show() override {
        // Taking the flag here lets one load play once: a second Show fails until another Load has
        // succeeded.
        if (!std::exchange(loaded_, false)) return events_.failedToShow(kNoVideo);
        events_.opening();
        // The screen gets its own copy of the events, so its answer does not need this object to
        // be alive still.
        VideoScreen::Play([events = events_](bool watched) {
            // The reward is announced before the close, so code that settles up on closing already
            // knows of it.
            if (watched) events.rewardEarned({.type = "reward", .amount = 1});
            events.closed();
        });
    }

private:
    void OnLoaded() {
        loaded_ = true;
        events_.loaded();
    }

    Courier& courier_;
    VideoEvents events_;
    bool loaded_ = false;
};

}  // namespace

std::unique_ptr<RewardedVideo> LocalVideoService::CreateVideo(const std::string&, VideoEvents events) {
    return std::make_unique<LocalVideo>(courier_, std::move(events));
}

void LocalPlacementService::Start(const std::string&) {
    // SetListener has to come before Start, because without a listener nothing is loaded.
    if (listener_) Load();
}

bool LocalPlacementService::IsReady(const std::string& placementId) const {
    return ready_ && placementId == kPlacement;
}

void LocalPlacementService::Show(const std::string& placementId) {
    if (!IsReady(placementId)) return;
    // Cleared before the listener is told, so IsReady already answers false during
    // OnPlacementStarted.
    ready_ = false;
    listener_->OnPlacementStarted(kPlacement);
    VideoScreen::Play(Bind(this, &LocalPlacementService::OnEnded));
}

void LocalPlacementService::Load() {
    courier_.Send(
        "LoadPlacement", [this]() -> Action { return Bind(this, &LocalPlacementService::OnLoaded); },
        [listener = listener_](const Fault&) { listener->OnPlacementError(kNoVideo); });
}

void LocalPlacementService::OnLoaded() {
    ready_ = true;
    listener_->OnPlacementReady(kPlacement);
}

void LocalPlacementService::OnEnded(bool watched) {
    listener_->OnPlacementFinished(kPlacement, watched ? PlacementResult::Finished : PlacementResult::Skipped);
    Load();
}

}  // namespace ql
