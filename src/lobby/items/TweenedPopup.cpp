/*
 * Gives popups their opening and closing tweens, delayed orders and back key handling. A state
 * steers it all: orders are checked against it, and timers set it again when they run out.
 */
#include "lobby/items/TweenedPopup.h"

#include "framework/KXCoroutineSGT.h"
#include "framework/Single.h"
#include "framework/screens/BackKeyManager.h"
#include "framework/screens/PopupManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

void TweenedPopup::Describe(Members& members) {
    QL_FIELDS(openAlpha, closeAlpha, openScale, closeScale, keepsBackKey_);
    QL_HANDLERS(OnClick_Close);
}

void TweenedPopup::Open() {
    state_ = State::Open;
    Owner().SetActive(true);
    closeAlpha->Stop();
    closeScale->Stop();
    openAlpha->Restart();
    openScale->Restart();
    BackKeyManager::Instance()->Add_BackKeyAction(BackKeyAction());
}

void TweenedPopup::RunDelayed(Action action, float seconds) {
    if (!TakesOrders()) return;
    state_ = State::Delaying;
    Single::Coroutine()->WaitTime(Bind(this, &TweenedPopup::EndDelay, std::move(action)), seconds);
}

void TweenedPopup::EndDelay(const Action& action) {
    // Comes before the action, which may itself want to close the popup.
    state_ = State::Open;
    action();
}

void TweenedPopup::OnClick_Close() {
    if (!TakesOrders()) return;
    state_ = State::Closing;
    openAlpha->Stop();
    openScale->Stop();
    closeAlpha->Restart();
    closeScale->Restart();
    // With keepsBackKey_ the action stays registered until FinishClosing removes it.
    if (!keepsBackKey_) BackKeyManager::Instance()->Del_BackKeyAction(BackKeyAction());
    Single::Coroutine()->WaitTime(Bind(this, &TweenedPopup::FinishClosing), kClosingSeconds);
}

void TweenedPopup::FinishClosing() {
    // The timer isn't cancelled when the popup is opened again during its closing; the changed
    // state makes it do nothing.
    if (state_ != State::Closing) return;
    state_ = State::Closed;
    // Undoes what the closing tweens left behind.
    closeScale->Target().SetLocalScale(Vec3(1));
    closeAlpha->Target().Get<Widget>()->SetAlpha(1);
    BackKeyManager::Instance()->Del_BackKeyAction(BackKeyAction());
    Owner().SetActive(false);
    OnClosed();
}

}  // namespace ql
