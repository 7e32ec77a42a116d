#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/motion/Tween.h"

namespace ql {

/// Base of a popup that tweens in and out and answers the back key. Once it is on its way out, or a delayed action is
/// due, it takes no further orders.
class TweenedPopup : public Component {
public:
    void Describe(Members& members) override;

    void OnClick_Close();

protected:
    /// Shows it, with its opening played from the start.
    void Open();
    /// Open, and neither closing nor waiting for a delayed action.
    bool TakesOrders() const { return state_ == State::Open; }
    /// Runs the action after that many real seconds, unless it takes no orders.
    void RunDelayed(Action action, float seconds);
    virtual void OnClosed() {}

private:
    enum class State { Closed, Open, Delaying, Closing };

    Action BackKeyAction() { return Bind(this, &TweenedPopup::OnClick_Close); }
    void EndDelay(const Action& action);
    void FinishClosing();

    Ref<AlphaTween> openAlpha;
    Ref<AlphaTween> closeAlpha;
    Ref<ScaleTween> openScale;
    Ref<ScaleTween> closeScale;
    /// Gives up the back key when it has gone, instead of when it starts to go.
    bool keepsBackKey_ = false;

    State state_ = State::Closed;
};

}  // namespace ql
