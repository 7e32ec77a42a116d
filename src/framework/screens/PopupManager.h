#pragma once

#include "platform/audio/Audio.h"

namespace ql {

class Button;
class Label;

/// The game's one message popup, with an OK and a close button. A new message replaces the one that is up.
class PopupManager : public Component {
public:
    enum class PopupType { a01_TwoButton };

    static Ref<PopupManager> Instance();
    void Describe(Members& members) override;

    /// `_ok` runs once the popup has gone, `_cancel` at once; the back key runs neither.
    void Open_Popup(PopupType _popuptype, const std::string& _msg, Action _ok, Action _cancel);
    void Close_Popup() { Close(nullptr); }
    void Ok_Close_Popup() { Close(ok); }
    /// Closes the question whose OK would run `_ok`, as the back key does, if it is still up.
    static void Withdraw(const Action& _ok);

private:
    void Cancel(const Action& cancel);
    void Close(Action then);
    void FinishClosing(int opening, const Action& then);

    static inline Ref<PopupManager> _ins;

    /// For opening and for closing.
    std::array<SoundClip, 2> arr_AudioClip;
    Ref<Button> btn_ok;
    Ref<Button> btn_close;
    Ref<Label> label_msg;
    Action ok;
    /// This opening has begun to close.
    bool click = false;
    int openings_ = 0;
};

/// How long a popup's closing tweens get before it is hidden.
inline constexpr float kClosingSeconds = 0.3f;

/// Opens the message popup.
void ShowPopup(const std::string& message, Action ok = nullptr, Action cancel = nullptr);

/// Plays the closing tweens of a popup that is built on the kit's.
void PlayClosing(Object& popup);
/// Plays its opening again, also when it hadn't yet gone.
void PlayOpening(Object& popup);

}  // namespace ql
