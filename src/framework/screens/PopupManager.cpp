/*
 * Shows messages in one shared popup, which a new message takes over even while an old one is
 * closing. `click` is set from the start of a close until the next opening, and stops a second
 * close. `openings_` counts the messages, so that a delayed or nested step can tell whether the
 * popup still shows the one it was meant for.
 */
#include "framework/screens/PopupManager.h"

#include "framework/KXUtil.h"
#include "framework/Single.h"
#include "framework/screens/BackKeyManager.h"
#include "platform/scene/Members.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

// Stops one set before starting the other, so that the two don't run against each other. The popup
// must have children of both names.
void SwitchTweens(Object& popup, std::string_view stopped, std::string_view started) {
    for (const Ref<Tween> tween : popup.Find(stopped)->GetAll<Tween>()) tween->Stop();
    for (const Ref<Tween> tween : popup.Find(started)->GetAll<Tween>()) tween->Restart();
}

}  // namespace

QL_COMPONENT(PopupManager);

Ref<PopupManager> PopupManager::Instance() {
    return KeptClone(_ins, "UI/Prefab/PopupManager");
}

void PopupManager::Describe(Members& members) {
    QL_FIELDS(arr_AudioClip, btn_ok, btn_close, label_msg);
}

void PopupManager::Open_Popup(PopupType, const std::string& _msg, Action _ok, Action _cancel) {
    // A popup that is up and not closing only changes its text and handlers. One that is closing
    // must play its opening again, to undo the closing motion.
    const bool wasUp = Owner().IsActive() && !click;
    ++openings_;
    click = false;
    ok = std::move(_ok);
    Audio::Play(arr_AudioClip[0]);
    Owner().SetActive(true);
    Owner().SetLocalPosition({0, 200, 0});
    if (!wasUp) PlayOpening(Owner());
    BackKeyManager::Instance()->Add_BackKeyAction(Bind(this, &PopupManager::Close_Popup));
    label_msg->SetText(_msg);
    btn_ok->onClick = {Bind(this, &PopupManager::Ok_Close_Popup)};
    btn_close->onClick = {Bind(this, &PopupManager::Cancel, std::move(_cancel))};
}

void PopupManager::Withdraw(const Action& _ok) {
    // Reads _ins directly, so that no popup is cloned just to be closed. Comparing the action
    // leaves another caller's message alone.
    if (_ins && _ins->Owner().IsActive() && _ins->ok == _ok) _ins->Close_Popup();
}

void PopupManager::Cancel(const Action& cancel) {
    if (click) return;
    const int opening = openings_;
    cancel();
    // The cancel action may itself show a message, and closing would then take that one away.
    if (opening == openings_) Close_Popup();
}

void PopupManager::Close(Action then) {
    if (std::exchange(click, true)) return;
    Audio::Play(arr_AudioClip[1]);
    PlayClosing(Owner());
    // The key's entry goes at once, not after the closing motion, so that back reaches whatever
    // lies below. It is removed by value because another entry may be on top.
    BackKeyManager::Instance()->Del_BackKeyAction(Bind(this, &PopupManager::Close_Popup));
    // Binds the current count, which FinishClosing compares after the wait.
    Single::Coroutine()->WaitTime(Bind(this, &PopupManager::FinishClosing, openings_, std::move(then)),
                                  kClosingSeconds);
}

// A message that came up meanwhile, or that `then` brings up, is another opening and stays.
void PopupManager::FinishClosing(int opening, const Action& then) {
    then();
    if (opening == openings_) Owner().SetActive(false);
}

void ShowPopup(const std::string& message, Action ok, Action cancel) {
    PopupManager::Instance()->Open_Popup(PopupManager::PopupType::a01_TwoButton, message, std::move(ok),
                                         std::move(cancel));
}

void PlayClosing(Object& popup) {
    SwitchTweens(popup, "Opening", "Closing");
}

void PlayOpening(Object& popup) {
    SwitchTweens(popup, "Closing", "Opening");
}

}  // namespace ql
