/*
 * Stands in for a video with a three-second countdown. It reports true when the time runs out and
 * false when dismissed before that.
 */
#include "local/screens/VideoScreen.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Slider.h"

namespace ql {
namespace {

constexpr float kLength = 3;

}  // namespace

QL_COMPONENT(VideoScreen);

void VideoScreen::Play(Callback<bool> onEnded) {
    Create<VideoScreen>("VideoScreen")->onEnded_ = std::move(onEnded);
}

void VideoScreen::Describe(Members& members) {
    ServiceScreen::Describe(members);
    QL_FIELDS(countdown_, progress_);
}

void VideoScreen::OnCreated() {
    ServiceScreen::OnCreated();
    // Fills in the countdown at once, without waiting for the first update.
    ShowProgress();
}

void VideoScreen::OnUpdate() {
    played_ += Time::RealDelta();
    // Returns at once, because the screen is gone after End.
    if (played_ >= kLength) return End(true);
    ShowProgress();
}

void VideoScreen::ShowProgress() {
    // Rounded up: after half a second 2.5 remain and 3 is shown.
    countdown_->SetText(Localize("VideoCountdown", std::ceil(kLength - played_)));
    progress_->SetValue(played_ / kLength);
}

void VideoScreen::End(bool watched) {
    ServiceScreen::Dismiss();
    onEnded_(watched);
}

}  // namespace ql
