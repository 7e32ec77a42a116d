/*
 * Keeps a sorted list of the sprite names that begin with the prefix, and gives the sprite the
 * next one as real time passes. The list is filled at the start and must be looked up again after
 * a change of prefix.
 */
#include "platform/ui/motion/SpriteAnimation.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Time.h"
#include "platform/scene/Members.h"
#include "platform/ui/drawing/SpriteLibrary.h"
#include "platform/ui/widgets/Sprite.h"

namespace ql {

QL_COMPONENT(SpriteAnimation);

void SpriteAnimation::Describe(Members& members) {
    QL_FIELDS(prefix, framesPerSecond, loops, snapsSize);
}

void SpriteAnimation::FindFrames() {
    frames_ = SpriteLibrary::Shared().Names();
    std::erase_if(frames_, [this](const std::string& name) { return !name.starts_with(prefix); });
    // Compares text, not numbers: "a10" comes before "a2".
    std::ranges::sort(frames_);
}

void SpriteAnimation::ShowFrame(int frame) {
    // Also covers an empty list.
    if (frame < 0 || frame >= std::ssize(frames_)) return;
    const Ref<Sprite> sprite = Owner().Get<Sprite>();
    sprite->SetName(frames_[frame_ = frame]);
    if (snapsSize) sprite->SetSize({});
}

void SpriteAnimation::OnUpdate() {
    if (!playing_ || frames_.size() < 2 || framesPerSecond <= 0) return;
    elapsed_ += Time::RealDelta() * static_cast<float>(framesPerSecond);
    if (elapsed_ < 1) return;
    // Whole frames are dropped: 2.6 becomes 0.6 and moves on by one picture, so a delay skips
    // none.
    elapsed_ = std::fmod(elapsed_, 1.0f);
    const bool isLast = frame_ + 1 >= std::ssize(frames_);
    playing_ = loops || !isLast;
    if (playing_) ShowFrame(isLast ? 0 : frame_ + 1);
}

}  // namespace ql
