/*
 * Runs the base animation until its last frame, then waits m_fDelayTime seconds before going back
 * to frame 0. bStop marks the wait, and m_fLocalDelayTime counts it down.
 */
#include "framework/behaviours/UISpriteAnimationEx.h"

#include "platform/core/Time.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(UISpriteAnimationEx);

void UISpriteAnimationEx::Describe(Members& members) {
    QL_FIELDS(m_fDelayTime, Framerate, NamePreFix, Loop, PixelSnap);
}

void UISpriteAnimationEx::Init() {
    bStop = false;
    m_fLocalDelayTime = m_fDelayTime;
    framesPerSecond = Framerate;
    prefix = NamePreFix;
    snapsSize = PixelSnap;
    loops = Loop;
}

void UISpriteAnimationEx::ResetFramerate(int value, const std::string& szSpriteName) {
    // The component's own fields are written too, since OnEnabled and Init copy them over the
    // base's and would bring back the old values.
    framesPerSecond = Framerate = value;
    prefix = NamePreFix = szSpriteName;
    FindFrames();
}

void UISpriteAnimationEx::OnStart() {
    Init();
    FindFrames();
}

void UISpriteAnimationEx::OnEnabled() {
    frame_ = 0;
    playing_ = true;
    bStop = false;
    framesPerSecond = Framerate;
    ShowFrame(0);
}

void UISpriteAnimationEx::OnUpdate() {
    if (!bStop) {
        SpriteAnimation::OnUpdate();
    } else if ((m_fLocalDelayTime -= Time::Delta()) <= 0) {
        bStop = false;
        m_fLocalDelayTime = m_fDelayTime;
        frame_ = 0;
        playing_ = loops;
    }
    // ssize is signed, so an empty list gives -1 here and not a huge number.
    if (frame_ >= std::ssize(frames_) - 1) bStop = true;
}

}  // namespace ql
