/*
 * Edits a line of text from typing events while it has the focus. Settled text is in text_ and the
 * input method's unfinished part in composing_; the label shows both, and a blinking caret.
 * SetText is the way in for new text, so it also enforces the limit and ends the composition.
 */
#include "platform/ui/controls/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/scene/Members.h"
#include "platform/ui/Screen.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/widgets/Label.h"

namespace ql {
namespace {

constexpr double kBlinkSeconds = 1;

bool IsControl(unsigned char byte) {
    // Bytes from 0x80 up pass, so UTF-8 letters stay whole.
    return byte < ' ' || byte == 0x7F;
}

}  // namespace

QL_COMPONENT(InputField);

void InputField::Describe(Members& members) {
    QL_FIELDS(label_, hint_, text_, limit, onSubmit);
}

void InputField::SetText(std::string_view text) {
    text_ = text;
    // Control bytes, line breaks among them, go before the cut, so they use up none of the limit.
    std::erase_if(text_, IsControl);
    text_.resize(BytesOfCharacters(text_, limit));
    composing_.clear();
    Show();
}

void InputField::SetFocus(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    Device::Current().wantsText = focused;
    // Keeps what was still being composed, as SetText would otherwise clear it.
    SetText(text_ + composing_);
}

void InputField::OnUpdate() {
    const Ref<Widget> pressed = Screen::Current().Pressed();
    // Comes before the typing, so a touch elsewhere also shuts out the text of the same frame.
    if (Input::IsTouching() && pressed != Owner().Get<Widget>()) SetFocus(false);
    for (const TextEvent& event : Input::Typing()) {
        if (focused_) Take(event);
    }
    Show();
}

void InputField::Take(const TextEvent& event) {
    switch (event.kind) {
        case TextEvent::Kind::Insert: return SetText(text_ + event.text);
        case TextEvent::Kind::Compose: composing_ = event.text; return;
        case TextEvent::Kind::Backspace:
            // Removes a character, not a byte. The test for empty text keeps the size from
            // wrapping below zero, and during a composition the settled text stays as it is.
            if (composing_.empty() && !text_.empty())
                text_.resize(BytesOfCharacters(text_, ReadPlain(text_).size() - 1));
            return;
        case TextEvent::Kind::Submit:
            SetFocus(false);
            for (const Action& action : std::vector(onSubmit)) Guarded(action);
    }
}

void InputField::Show() {
    // Visible in the first half of each second: at 7.3 but not at 7.8.
    const bool showsCaret = focused_ && std::fmod(Time::Real(), kBlinkSeconds) < kBlinkSeconds / 2;
    if (label_) label_->SetText(text_ + composing_ + (showsCaret ? "|" : ""));
    if (hint_) hint_->SetActive(!focused_ && text_.empty());
}

}  // namespace ql
