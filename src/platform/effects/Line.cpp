/*
 * Draws a ribbon between two world points, once with the look's own shape and, if there is noise,
 * once more with that. PointIn supplies an end that was not set, and DrawCoat lays the shape along
 * the line in repeats.
 */
#include "platform/effects/Line.h"

#include "platform/effects/EffectBatch.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr float kMostRepeats = 100;

}  // namespace

QL_COMPONENT(Line);

void Line::Describe(Members& members) {
    Effect::Describe(members);
    look.Describe(members);
    QL_FIELDS(length, width, noise_, repeats_, noiseRepeats_, scroll_);
}

void Line::SetTextureScale(std::string_view texture, Vec2 scale) {
    if (texture == "_MainTex") repeats_ = scale.x;
    if (texture == "_Noise") noiseRepeats_ = scale.x;
}

Vec3 Line::PointIn(const Mat4& frame, int index) const {
    return points_.at(index).value_or(frame * Vec4(0, 0, index * length, 1));
}

void Line::Draw(EffectBatch& batch, const Mat4& frame) const {
    DrawCoat(batch, frame, look, repeats_);
    if (!noise_) return;
    Look noise = look;
    noise.shape = *noise_;
    DrawCoat(batch, frame, noise, noiseRepeats_);
}

void Line::DrawCoat(EffectBatch& batch, const Mat4& frame, const Look& coat, float repeats) const {
    // Also turns away a NaN, and keeps the division below from meeting 0.
    if (!(repeats > 0)) return;
    repeats = std::min(repeats, kMostRepeats);
    const float age = DrawnAge();
    const Vec3 start = PointIn(frame, 0);
    const Vec3 tile = (PointIn(frame, 1) - start) / repeats;
    const Vec3 side = batch.Across(tile) * (width * coat.GrowthAt(age) / 2);
    const EffectBatch::Ink ink = batch.InkOf(coat, coat.color, coat.AlphaAt(age));
    // Starts up to one repeat before the line and cuts off what sticks out. Scrolled by 0.25, 2
    // repeats are drawn as 0 to 0.25, 0.25 to 1.25 and 1.25 to 2.
    for (float begin = glm::fract(age * scroll_) - 1; begin < repeats; ++begin) {
        const float from = std::max(begin, 0.f);
        const float to = std::min(begin + 1, repeats);
        batch.Add(coat, {{{start + tile * from - side, {0, from - begin}, ink},
                          {start + tile * from + side, {1, from - begin}, ink},
                          {start + tile * to + side, {1, to - begin}, ink},
                          {start + tile * to - side, {0, to - begin}, ink}}});
    }
}

}  // namespace ql
