/*
 * Draws one quad at its object, with its size and opacity taken from the look's curves. Advance
 * keeps count of how long the object has stood still, and Draw turns that into fading out.
 */
#include "platform/effects/Glow.h"

#include "platform/effects/EffectBatch.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kGoingOutSeconds = 0.2f;

}  // namespace

QL_COMPONENT(Glow);

void Glow::Describe(Members& members) {
    Effect::Describe(members);
    look.Describe(members);
    QL_FIELDS(size, facing_, at_, turn_, spin_, period_, whileMoving_);
}

void Glow::OnEnabled() {
    Effect::OnEnabled();
    stillFor_ = 0;
}

void Glow::Advance(float seconds) {
    if (!whileMoving_) return;
    const Vec3 position = Owner().Position();
    // Positions are compared exactly, so the least move brings it back to full at once; 0.1 s of
    // standing still leaves half.
    stillFor_ = std::exchange(lastPosition_, position) == position ? stillFor_ + seconds : 0;
}

void Glow::Draw(EffectBatch& batch, const Mat4& frame) const {
    const float age = DrawnAge();
    // Turning goes by age and not by this, so a spin doesn't jump when the curves start again.
    const float time = period_ > 0 ? std::fmod(age, period_) : age;
    const float alpha = look.AlphaAt(time) * (1 - Clamp01(stillFor_ / kGoingOutSeconds));
    batch.Add(look,
              {.facing = facing_,
               .center = frame * Vec4(at_, 1),
               .size = size * look.GrowthAt(time) * glm::length(frame[0]),
               .ahead = frame[2],
               .turn = turn_ + spin_ * age},
              batch.InkOf(look, look.color, alpha));
}

}  // namespace ql
