#pragma once

#include "platform/scene/Component.h"

namespace ql {

class Label;
class Panel;

/// The cover that hides a change of scene, with a tip before a run's first room.
class FadeInOut : public Component {
public:
    static Ref<FadeInOut> Instance();

    /// Covers the screen at once.
    void Set();
    /// Lifts the cover, over a second of game time.
    void Start_Fade() { StartAlpha = true; }

private:
    void OnCreated() override;
    void OnUpdate() override;

    static inline Ref<FadeInOut> _ins;

    Ref<Panel> m_Panel;
    bool StartAlpha = false;
    Ref<Label> label_tip;
};

}  // namespace ql
