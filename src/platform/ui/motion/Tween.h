#pragma once

#include <vector>

#include "platform/core/Ease.h"
#include "platform/scene/Component.h"

namespace ql {

class Widget;

QL_ENUM(TweenStyle, Once, Loop, PingPong);

/// Moves one value of an object from one end to the other while it is enabled, and switches itself off at the end.
/// It counts real time, so it goes on in a pause.
class Tween : public Component {
public:
    void Describe(Members& members) override;

    /// Plays forward from the beginning.
    void Restart();
    /// Puts the value at the beginning, without starting or stopping.
    void Rewind();
    /// These two go on from where it is.
    void Play();
    void PlayBackward();
    void Stop() { SetEnabled(false); }
    bool IsPlaying() const { return IsEnabled() && !finished_; }
    /// What it moves: its own object unless the template names another.
    Object& Target() const { return target_ ? *target_ : Owner(); }

    float duration = 1;
    /// The value is left alone until this has passed.
    float delay = 0;
    Ease ease = Ease::Linear;
    TweenStyle style = TweenStyle::Once;
    /// Follows the time scale instead.
    bool gameTime = false;
    /// Plays from the beginning each time its object is shown.
    bool replays = false;
    std::vector<Action> onFinished;

protected:
    /// 0 at the beginning and 1 at the end; some eases overshoot.
    float Blend() const;

private:
    virtual void Apply() = 0;

    void OnEnabled() override;
    void OnStart() override;
    void OnUpdate() override;
    void Resume(float direction);

    Ref<Object> target_;
    float waited_ = 0;
    float progress_ = 0;
    float direction_ = 1;
    bool finished_ = false;
};

template <class T>
struct TweenOptions {
    T from{};
    T to{};
    float duration = 1;
    float delay = 0;
    Ease ease = Ease::Linear;
};

/// A tween between two values of a type.
template <class T>
class TweenOf : public Tween {
public:
    using Options = TweenOptions<T>;

    void Describe(Members& members) override;
    T Value() const;

    T from{};
    T to{};
};

class PositionTween : public TweenOf<Vec3> {
    void Apply() override;
};

/// Between two sets of local angles.
class RotationTween : public TweenOf<Vec3> {
    void Apply() override;
};

class ScaleTween : public TweenOf<Vec3> {
    void Apply() override;
};

class AlphaTween : public TweenOf<float> {
    void Apply() override;
};

class ColorTween : public TweenOf<Color> {
public:
    /// Takes the widget from its present colour to another, in place of any colour tween it has under way.
    static void Fade(Widget& widget, Color color, float seconds, Ease ease);

private:
    void Apply() override;
};

/// Adds a tween that plays once: `AddTween<ScaleTween>(object, {.from = a, .to = b, .duration = 0.15f})`.
template <class Kind>
Ref<Kind> AddTween(Object& object, const typename Kind::Options& options) {
    const Ref<Kind> tween = object.Add<Kind>();
    tween->from = options.from;
    tween->to = options.to;
    tween->duration = options.duration;
    tween->delay = options.delay;
    tween->ease = options.ease;
    return tween;
}

}  // namespace ql
