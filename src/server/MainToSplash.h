#pragma once

#include "platform/scene/Component.h"

namespace ql {

class PositionTween;

/// The root of the first scene. It starts the sign-in behind the splash picture, shows the title, and goes on to the
/// lobby, or straight into a first run for a player who hasn't accepted the terms.
class MainToSplash : public Component {
public:
    void Describe(Members& members) override;

    void OnClick_Retry();
    void OnClick_Quit();

private:
    void OnCreated() override;
    void OnStart() override;
    void OnUpdate() override;

    Routine StartUp();
    void StartFirstRun();
    void EnterFirstRun();

    Ref<Object> m_goSplash;
    Ref<Object> m_goTitle;
    Ref<PositionTween> tweenpos;
    Ref<Object> status_;
    /// The offer to try again or to quit, for when the start-up has come to a stop.
    Ref<Object> deadEnd_;
    bool awaitingFirstRun_ = false;
};

}  // namespace ql
