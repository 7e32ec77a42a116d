/*
 * Animates a button's squash, swaps its picture when it becomes unusable and runs its click list.
 * A press only sets a flag; OnUpdate then pulls dip_ towards 1 or back to 0 and writes the result
 * to the widget. Being disabled drops the press and the squash at once.
 */
#include "platform/ui/controls/Button.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kStiffness = 900;
constexpr float kDamping = 26;
/// Any longer and the spring would blow up.
constexpr float kLongestStep = 0.025f;
constexpr float kAtRest = 0.01f;

}  // namespace

QL_COMPONENT(Button);

void Button::Describe(Members& members) {
    QL_FIELDS(onClick, sound, pressedScale, usable_, unusableSprite_, usableSprite_);
}

void Button::SetUsable(bool usable) {
    usable_ = usable;
    const Ref<Sprite> face = Face();
    const bool isGrey = !usableSprite_.text.empty();
    // A saved picture means that the grey one is showing. Without the last test, a second
    // SetUsable(false) would save the grey picture as the usable one.
    if (!face || unusableSprite_.text.empty() || isGrey != usable) return;
    if (usable) {
        face->SetName(std::exchange(usableSprite_, {}).text);
    } else {
        usableSprite_.text = face->Name();
        face->SetName(unusableSprite_.text);
    }
}

void Button::OnDisabled() {
    pressed_ = false;
    dip_ = dipSpeed_ = 0;
    if (const Ref<Widget> widget = Owner().Get<Widget>()) widget->squash = 1;
}

void Button::OnUpdate() {
    if (!pressed_ && dip_ == 0) return;
    const float seconds = std::min(Time::RealDelta(), kLongestStep);
    // The speed changes first and then moves dip_. Pressed from rest, a step of 0.02 s gives speed
    // 18 and dip 0.36, so a pressedScale of 0.92 squashes to 0.9712.
    dipSpeed_ += (((pressed_ ? 1 : 0) - dip_) * kStiffness - dipSpeed_ * kDamping) * seconds;
    dip_ += dipSpeed_ * seconds;
    if (!pressed_ && std::abs(dip_) + std::abs(dipSpeed_) < kAtRest) dip_ = dipSpeed_ = 0;
    Owner().Get<Widget>()->squash = 1 + (pressedScale - 1) * dip_;
}

void Button::OnClick() {
    if (!usable_) return;
    Audio::Play(sound);
    // Runs a copy, so an action may change onClick.
    for (const Action& action : std::vector(onClick)) Guarded(action);
}

}  // namespace ql
