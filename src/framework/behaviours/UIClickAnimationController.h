#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/controls/TouchListener.h"

namespace ql {

class Animation;

/// Plays its object's default clip when it is clicked.
class UIClickAnimationController : public Component, public TouchListener {
public:
    void Describe(Members& members) override;

private:
    void OnClick() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
    Routine PlayAtEndOfFrame();

    Ref<Animation> m_aniClick;
    /// The scale that the clip's is multiplied by; -1 leaves it alone.
    float fScale = -1;
};

}  // namespace ql
