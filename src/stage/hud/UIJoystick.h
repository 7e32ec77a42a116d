#pragma once

#include <string>
#include <vector>

#include "framework/KXEvent.h"
#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

class Widget;

/// The on-screen stick. It centres itself under the finger, springs back when let go, and fades while idle.
class UIJoystick : public Component, public TouchListener {
public:
    void Describe(Members& members) override;

    void OnPress(bool bPressed) override;
    void OnDrag(Vec2 delta) override;
    void ClearEvent();
    bool IsTouched() const { return m_vOldPos != Vec3(0) || m_vCurrentPos != Vec3(0); }

    Vec3 GetTargetNormalize() const;
    void SetAlpha(float value);
    static Color GetAlphaColor(Color color, float alpha) { return color.WithAlpha(alpha); }

    /// The finger's offset since the press, and its direction.
    KXEvent eventTouch;
    KXEvent eventTouchDirection;
    /// The direction of the knob from its centre; zero within the dead zone.
    KXEvent eventStickDirection;
    KXEvent eventTouchEnd;

private:
    void OnCreated() override;
    void OnStart() override;
    void OnEnabled() override;
    void OnDisabled() override { Recenter(); }
    void OnUpdate() override;

    void Press(Vec3 point);
    void RelayDrag(Vec3 offset);
    void Release();
    void Wake();
    void PushKnob(Vec3 offset);
    void CenterWidgets();
    void Recenter();
    Vec3 TouchPoint() const;
    Vec3 ScaledOffset(Vec3 from, Vec3 to) const;
    void Brighten();
    Routine FadeIn();
    Routine FadeOut();

    /// The knob.
    Ref<Object> target;
    Vec3 scale{1};
    float radius = 40;
    bool centerOnPress = true;
    /// The stick's centre, in world space.
    Vec3 userInitTouchPos;
    bool normalize = false;
    float deadZone = 2;
    float fadeOutAlpha = 0.2f;
    float fadeOutDelay = 1;
    std::vector<Ref<Widget>> widgetsToFade;
    std::vector<Ref<Object>> widgetsToCenter;
    float doubleTapTimeWindow = 0.5f;
    Ref<Object> doubleTapMessageTarget;
    std::string doubleTabMethodeName;
    Vec3 m_vPressPos;
    /// Both zero while no finger is down.
    Vec3 m_vOldPos;
    Vec3 m_vCurrentPos;
    /// Another stick, which mirrors this one.
    Ref<Object> RelayTarget;
    Ref<UIJoystick> RelayJoyStick;
    Vec3 m_vSpringSpeed;
    Ref<Widget> m_pWidget;
};

}  // namespace ql
