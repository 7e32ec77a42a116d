/*
 * Draws a ribbon along the places its object has lately been. Advance adds a point in each step
 * and drops the old ones; Draw walks back through them from the drawn place, newest first, until
 * the trail's seconds are used up. Points stay in order of time, which both the walk and its early
 * end rely on.
 */
#include "platform/effects/Trail.h"

#include <ranges>

#include "platform/effects/EffectBatch.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

/// A longer move in one step is a jump, and starts the trail afresh.
constexpr float kLongestStride = 3;
constexpr float kShortestPiece = 0.01f;

}  // namespace

QL_COMPONENT(Trail);

Trail::Trail() {
    look.grow.keys = {{0, Ease::Linear, 1}, {1, Ease::Linear, 0}};
}

void Trail::Describe(Members& members) {
    Effect::Describe(members);
    look.Describe(members);
    QL_FIELDS(width, seconds);
    QL_HANDLERS(Clear);
}

float Trail::Length() const {
    float length = 0;
    for (size_t i = 1; i < points_.size(); ++i) length += glm::distance(points_[i - 1].position, points_[i].position);
    return length;
}

void Trail::OnEnabled() {
    Effect::OnEnabled();
    Clear();
}

void Trail::Advance(float step) {
    const Vec3 position = Owner().Position();
    // Clears before the new point is added, so no ribbon joins the two places.
    if (!points_.empty() && glm::distance(points_.back().position, position) > kLongestStride) Clear();
    // Keeps points a little older than the trail, so that Draw can find one past its end and carry
    // the ribbon to its full length.
    std::erase_if(points_, [oldest = Age() - seconds - 2 * step](const Point& point) { return point.time < oldest; });
    points_.push_back({position, Age()});
}

void Trail::Draw(EffectBatch& batch, const Mat4& frame) const {
    const float now = DrawnAge();
    const float halfWidth = width * glm::length(frame[0]) / 2;
    const auto edgeAt = [&](Vec3 position, Vec3 across, float share) {
        const Vec3 side = across * halfWidth * look.GrowthAt(share);
        const EffectBatch::Ink ink = batch.InkOf(look, look.color, look.AlphaAt(share));
        return std::array<EffectBatch::Corner, 2>{
            {{position - side, {0, 1 - share}, ink}, {position + side, {1, 1 - share}, ink}}};
    };

    Vec3 newer = frame[3];
    std::optional<std::array<EffectBatch::Corner, 2>> front;
    for (const Point& point : points_ | std::views::reverse) {
        // Skips points that are not earlier than the drawn moment, and ones too near to give the
        // piece a direction.
        if (point.time >= now || glm::distance(point.position, newer) < kShortestPiece) continue;
        const Vec3 across = batch.Across(newer - point.position);
        const float share = Clamp01((now - point.time) / seconds);
        if (!front) front = edgeAt(newer, across, 0);
        const auto back = edgeAt(point.position, across, share);
        batch.Add(look, {(*front)[0], (*front)[1], back[1], back[0]});
        if (share >= 1) break;
        // The next piece starts on the edge where this one ended, so bends leave no gap.
        front = back;
        newer = point.position;
    }
}

}  // namespace ql
