#pragma once

#include "platform/ui/motion/SpriteAnimation.h"

namespace ql {

/// A sprite animation that rests on its last frame before it goes round again.
class UISpriteAnimationEx : public SpriteAnimation {
public:
    void Describe(Members& members) override;

    void Init();
    void ResetFramerate(int value, const std::string& szSpriteName);

private:
    void OnStart() override;
    void OnEnabled() override;
    void OnUpdate() override;

    bool bStop = false;
    float m_fDelayTime = 0;
    int Framerate = 30;
    std::string NamePreFix;
    bool Loop = true;
    bool PixelSnap = false;
    float m_fLocalDelayTime = 0;
};

}  // namespace ql
