/*
 * Tracks a popup's open state through onBack_, which is set while it is open and empty while it is
 * hidden.
 */
#include "lobby/LobbyPopup.h"

#include "framework/screens/BackKeyManager.h"
#include "platform/audio/Audio.h"

namespace ql {

void LobbyPopup::Show(Action onBack) {
    if (!onBack_) Audio::Play({"PopupOpen"});
    onBack_ = std::move(onBack);
    Owner().SetActive(true);
    BackKeyManager::Instance()->Add_BackKeyAction(onBack_);
}

void LobbyPopup::Hide() {
    if (!onBack_) return;
    Audio::Play({"PopupClose"});
    // Emptying onBack_ marks the popup as hidden, so a second Hide returns early.
    BackKeyManager::Instance()->Del_BackKeyAction(std::exchange(onBack_, nullptr));
    Owner().SetActive(false);
}

}  // namespace ql
