/*
 * Turns elapsed time into a progress, eases it, and has the derived classes write the blend of
 * their two ends to the target. An update uses up the delay, moves the progress in the present
 * direction, applies it and, at the end, calls the handlers. Turning the direction round leaves
 * the progress alone, so a tween can be reversed midway.
 */
#include "platform/ui/motion/Tween.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {

QL_COMPONENT(PositionTween);
QL_COMPONENT(RotationTween);
QL_COMPONENT(ScaleTween);
QL_COMPONENT(AlphaTween);
QL_COMPONENT(ColorTween);

void Tween::Describe(Members& members) {
    QL_FIELDS(duration, delay, ease, style, gameTime, replays, onFinished, target_);
    QL_HANDLERS(Restart, Play, PlayBackward, Stop);
}

void Tween::Restart() {
    Rewind();
    Play();
}

void Tween::Rewind() {
    waited_ = progress_ = 0;
    direction_ = 1;
    Apply();
}

void Tween::Play() {
    Resume(1);
}

void Tween::PlayBackward() {
    Resume(-1);
}

float Tween::Blend() const {
    // Ping-pong runs up to 2, so 1.5 on the way back blends as 0.5.
    return Eased(ease, progress_ > 1 ? 2 - progress_ : progress_);
}

void Tween::OnEnabled() {
    finished_ = false;
    if (replays) Rewind();
}

void Tween::OnStart() {
    if (delay <= 0) Apply();
}

void Tween::OnUpdate() {
    if (finished_) return;
    float seconds = gameTime ? Time::Delta() : Time::RealDelta();
    if (waited_ < delay) {
        waited_ += seconds;
        // Time beyond the delay counts as play: 0.45 waited, a delay of 0.5 and a frame of 0.1
        // leave 0.05.
        seconds = waited_ - delay;
        if (seconds < 0) return;
    }
    progress_ += direction_ * (duration > 0 ? seconds / duration : 1);
    if (style == TweenStyle::Once) {
        progress_ = Clamp01(progress_);
        finished_ = progress_ == (direction_ > 0 ? 1 : 0);
    } else {
        // This mod never goes negative: played backward, a loop wraps -0.1 to 0.9.
        progress_ = glm::mod(progress_, style == TweenStyle::Loop ? 1.0f : 2.0f);
    }
    Apply();
    if (!finished_) return;
    // One that replays must stay on, to hear of its object being shown again.
    if (!replays) Stop();
    // Runs over a copy, as a handler may change the list. Stopping came first, so a handler can
    // start the tween again.
    for (const Action& action : std::vector(onFinished)) Guarded(action);
}

void Tween::Resume(float direction) {
    // Comes before the direction is set, because enabling a tween that replays can rewind it and
    // reset the direction to 1.
    SetEnabled(true);
    direction_ = direction;
    finished_ = false;
}

template <class T>
void TweenOf<T>::Describe(Members& members) {
    Tween::Describe(members);
    QL_FIELDS(from, to);
}

template <class T>
T TweenOf<T>::Value() const {
    if constexpr (std::is_same_v<T, Color>)
        return Lerp(from, to, Blend());
    else
        return glm::mix(from, to, Blend());
}

template class TweenOf<Vec3>;
template class TweenOf<float>;
template class TweenOf<Color>;

void PositionTween::Apply() {
    Target().SetLocalPosition(Value());
}

void RotationTween::Apply() {
    Target().SetLocalEuler(Value());
}

void ScaleTween::Apply() {
    Target().SetLocalScale(Value());
}

void AlphaTween::Apply() {
    Target().Get<Widget>()->SetAlpha(Value());
}

void ColorTween::Fade(Widget& widget, Color color, float seconds, Ease ease) {
    Ref<ColorTween> tween = widget.Owner().Get<ColorTween>();
    if (!tween) tween = widget.Owner().Add<ColorTween>();
    // This may be halfway through an earlier fade; starting from it avoids a jump.
    tween->from = widget.color;
    tween->to = color;
    tween->duration = seconds;
    tween->delay = 0;
    tween->ease = ease;
    tween->style = TweenStyle::Once;
    tween->Restart();
}

void ColorTween::Apply() {
    Target().Get<Widget>()->color = Value();
}

}  // namespace ql
