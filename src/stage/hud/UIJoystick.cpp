/*
 * Turns a finger's touches into knob movement and direction events. `OnPress` fixes the centre and
 * the press point, `OnDrag` moves the knob through `PushKnob`, which raises the events, and
 * `Release` zeroes the two touch points. `IsTouched` reads those points, and `OnUpdate` springs
 * the knob home only while they are zero. A relay stick follows through the same steps around its
 * own centre.
 */
#include "stage/hud/UIJoystick.h"

#include "framework/KXPhysicsSGT.h"
#include "framework/Single.h"
#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/motion/Tween.h"
#include "platform/ui/widgets/Root.h"

namespace ql {
namespace {

constexpr float kSpringPower = 1000;
constexpr float kSpringDamping = 20;
constexpr float kBrightenSeconds = 0.1f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

QL_COMPONENT(UIJoystick);

void UIJoystick::Describe(Members& members) {
    QL_FIELDS(target, scale, radius, centerOnPress, normalize, deadZone, fadeOutAlpha, fadeOutDelay);
    QL_FIELDS(widgetsToFade, widgetsToCenter, doubleTapTimeWindow, doubleTapMessageTarget, doubleTabMethodeName);
    QL_FIELDS(RelayTarget, m_pWidget);
}

void UIJoystick::OnCreated() {
    // `Wake` puts the knob and the widgets at this point, so it has to be known before the first
    // call.
    userInitTouchPos = target->Position();
    if (RelayTarget) RelayJoyStick = RelayTarget->Get<UIJoystick>();
}

void UIJoystick::OnStart() {
    userInitTouchPos = target->Position();
    StartRoutine(FadeOut());
}

void UIJoystick::OnEnabled() {
    Wake();
    if (RelayJoyStick) RelayJoyStick->Wake();
}

void UIJoystick::Wake() {
    Recenter();
    // A stick that was hidden in mid-drag comes back as untouched.
    m_vOldPos = m_vCurrentPos = {};
    StartRoutine(FadeIn());
    StartRoutine(FadeOut());
}

void UIJoystick::OnUpdate() {
    if (IsTouched()) return;
    target->SetPosition(Single::Physics()->CalculationSpring(userInitTouchPos, target->Position(), m_vSpringSpeed,
                                                             kSpringPower, kSpringDamping));
}

void UIJoystick::OnPress(bool bPressed) {
    if (!target) return;
    if (!bPressed) {
        Release();
        if (RelayJoyStick) RelayJoyStick->Release();
        return;
    }
    const Vec3 point = TouchPoint();
    // Set the centre before `Press`, which moves the widgets to it.
    if (centerOnPress) userInitTouchPos = point;
    Press(point);
    // The relay starts at its own centre, since the finger is not on it.
    if (RelayJoyStick) RelayJoyStick->Press(RelayJoyStick->userInitTouchPos);
}

void UIJoystick::Press(Vec3 point) {
    // Stops a waiting `FadeOut`, which would otherwise dim the stick under the finger.
    StopAllRoutines();
    if (Time::Delta() < doubleTapTimeWindow && doubleTapMessageTarget) {
        FindHandler(*doubleTapMessageTarget, doubleTabMethodeName)();
    }
    Brighten();
    m_vPressPos = m_vOldPos = m_vCurrentPos = point;
    CenterWidgets();
}

void UIJoystick::OnDrag(Vec2 delta) {
    if (!target || delta == Vec2(0)) return;
    const Vec3 point = TouchPoint();
    // After a forced release the points are zero though the finger may still be down. Starting
    // from the finger's place gives the relay a step of zero instead of a jump from the origin.
    m_vOldPos = m_vCurrentPos == Vec3(0) ? point : m_vCurrentPos;
    m_vCurrentPos = point;
    PushKnob(ScaledOffset(m_vPressPos, m_vCurrentPos));
    if (RelayJoyStick) RelayJoyStick->RelayDrag(ScaledOffset(m_vOldPos, m_vCurrentPos));
}

void UIJoystick::RelayDrag(Vec3 offset) {
    m_vOldPos = m_vCurrentPos;
    m_vCurrentPos += offset;
    PushKnob(offset);
}

void UIJoystick::PushKnob(Vec3 offset) {
    target->SetPosition(target->Position() + offset);
    const Vec3 knob = target->LocalPosition();
    const float length = glm::length(knob);
    // With a radius of 40 and a dead zone of 2, a length of 50 is cut to 40, 25 stays, and 1.5
    // snaps to the centre.
    target->SetLocalPosition(length < deadZone ? Vec3(0) : Normalized(knob) * std::min(length, radius));

    eventTouch.CallBack(this, Vec2(offset));
    eventTouchDirection.CallBack(this, Normalized(Vec2(offset)));
    // Read after the limits are applied, so a knob within the dead zone reports no direction.
    eventStickDirection.CallBack(this, Vec2(Normalized(target->LocalPosition())));
}

// The press point stays, for a finger that is still down when the stick is let go on its behalf.
void UIJoystick::Release() {
    CenterWidgets();
    m_vOldPos = m_vCurrentPos = {};
    StartRoutine(FadeOut());
    // Raised last, so a handler that asks `IsTouched` already gets false. The knob itself is left
    // for `OnUpdate` to bring back.
    eventTouchEnd.CallBack(this);
}

void UIJoystick::ClearEvent() {
    // Drops the handlers of all four events, whoever added them.
    for (KXEvent* event : {&eventTouch, &eventTouchDirection, &eventStickDirection, &eventTouchEnd}) event->Clear();
}

void UIJoystick::CenterWidgets() {
    for (const Ref<Object> widget : widgetsToCenter) widget->SetPosition(userInitTouchPos);
}

void UIJoystick::Recenter() {
    CenterWidgets();
    target->SetPosition(userInitTouchPos);
}

Vec3 UIJoystick::TouchPoint() const {
    return {Vec2(Owner().GetInParents<Root>()->TouchPoint()), 0};
}

Vec3 UIJoystick::ScaledOffset(Vec3 from, Vec3 to) const {
    const Quat frame = target->Rotation();
    // The movement is turned into the knob's own frame, scaled there and turned back, so a scale
    // of (1, 0, 1) keeps the stick to its own horizontal axis even when it is rotated.
    return {Vec2(frame * (scale * (glm::inverse(frame) * (to - from)))), 0};
}

Vec3 UIJoystick::GetTargetNormalize() const {
    if (!normalize) return target->LocalPosition();
    // Equal radius and dead zone would divide by zero. With 40 and 2 the strength is 39/38,
    // clamped to 1, so a knob at 20 gives 0.5.
    const float strength = radius == deadZone ? 0 : Clamp01((1 - radius) / (deadZone - radius));
    return target->LocalPosition() / radius * strength;
}

void UIJoystick::SetAlpha(float value) {
    if (m_pWidget) m_pWidget->SetAlpha(value);
}

void UIJoystick::Brighten() {
    for (const Ref<Widget> widget : widgetsToFade) ColorTween::Fade(*widget, Color(), kBrightenSeconds, Ease::In);
}

Routine UIJoystick::FadeIn() {
    for (const Ref<Widget> widget : widgetsToFade) widget->SetAlpha(fadeOutAlpha);
    // The faded look stays for one frame before the widgets brighten.
    co_await NextFrame();
    Brighten();
}

Routine UIJoystick::FadeOut() {
    // `Wake` starts this together with `FadeIn`. The default delay of 1 second leaves the 0.1
    // second brightening time to finish first.
    co_await Seconds(fadeOutDelay);
    for (const Ref<Widget> widget : widgetsToFade) {
        ColorTween::Fade(*widget, GetAlphaColor(widget->color, fadeOutAlpha), kFadeSeconds, Ease::Out);
    }
}

}  // namespace ql
