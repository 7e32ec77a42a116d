#pragma once

#include "platform/scene/Component.h"

namespace ql {

class HPSlider;
class ScaleTween;

/// Makes a damage number swell and drift upward. It hides at the end, which returns it to the display's pool.
class ObjectControl : public Component {
public:
    /// How many texts can come together without hiding one another.
    static constexpr int kLines = 4;
    void Describe(Members& members) override;

    /// Shows the label for `fTime` seconds, that many lines above its usual place, and never lower than `bar`.
    void Active_Object(float fTime, int line = 0, Ref<HPSlider> bar = nullptr);
    void InActive_Object() { Owner().SetActive(false); }
    void Destroy_Object() { InActive_Object(); }

private:
    void OnEnabled() override { DrawDrift(); }
    void OnLateUpdate() override;
    void DrawDrift();

    Ref<ScaleTween> tweenScale;
    Vec2 vRandomPos;
    int line_ = 0;
    Ref<HPSlider> bar_;
    Color darkOutline_;
    Color paleOutline_;
};

}  // namespace ql
