#pragma once

#include "local/screens/ServiceScreen.h"

namespace ql {

class Label;
class Slider;

/// What plays in place of a rewarded video.
class VideoScreen : public ServiceScreen {
public:
    /// Tells, when the screen closes, whether it was watched to the end.
    static void Play(Callback<bool> onEnded);

    void Describe(Members& members) override;
    void Dismiss() override { End(false); }

private:
    void OnCreated() override;
    void OnUpdate() override;
    void ShowProgress();
    void End(bool watched);

    Ref<Label> countdown_;
    Ref<Slider> progress_;
    float played_ = 0;
    Callback<bool> onEnded_;
};

}  // namespace ql
