/*
 * Paints a floor warning from flat quads. Draw turns the age into how far the mark has appeared,
 * filled and faded, and gives a Painter the growth and opacity that follow. Painter maps its
 * (across, out) places onto a circle, a fan or a lane, so the same bands serve all three. Nothing
 * is kept between draws: the picture follows from the age, the frame and the fields alone.
 */
#include "platform/effects/FloorMark.h"

#include "platform/effects/EffectBatch.h"
#include "platform/scene/Members.h"

namespace ql {
namespace {

constexpr int kOrder = -10;
constexpr float kDegreesPerPiece = 10;
constexpr float kRimWidth = 0.07f;
constexpr float kShadowWidth = 0.04f;
constexpr float kAppearSeconds = 0.12f;
constexpr float kFadeSeconds = 0.25f;
constexpr float kPulsesPerSecond = 3;

}  // namespace

/// Paints parts of one mark. A place in it is (across, out): across runs from -1 to 1, out from 0 to 1.
class FloorMark::Painter {
public:
    Painter(const FloorMark& mark, EffectBatch& batch, const Mat4& frame, float growth, float alpha)
        : mark_(mark), batch_(batch), origin_(frame[3]), alpha_(alpha) {
        const Vec3 heading = Normalized(WithY(frame[2], 0));
        // Only the heading along the floor counts; a frame that points straight up or down has
        // none, and takes kForward.
        ahead_ = heading == Vec3(0) ? kForward : heading;
        right_ = {ahead_.z, 0, -ahead_.x};
        // Growth widens a circle, a fan or a lane but leaves a lane's length alone, so its far end
        // stands in its place from the first moment.
        reach_ = (mark.shape == MarkShape::Lane ? mark.length : mark.radius * growth) * glm::length(frame[2]);
        halfWidth_ = mark.width * growth * glm::length(frame[0]) / 2;
        halfAngle_ = mark.shape == MarkShape::Circle ? 180 : mark.angle / 2;
    }

    /// Covers the whole breadth between two distances, blending from one colour to the other.
    void Band(float from, float to, Color inner, Color outer) const {
        // A circle takes 360 / 10 = 36 pieces, a fan of 45 degrees 4.5 rounded up to 5, each 9
        // degrees wide; a lane's edges are straight, so one is enough.
        const int pieces = mark_.shape == MarkShape::Lane ? 1 : std::ceil(2 * halfAngle_ / kDegreesPerPiece);
        for (int i = 0; i < pieces; ++i) {
            const float left = 2.f * i / pieces - 1;
            const float right = 2.f * (i + 1) / pieces - 1;
            Piece({At(left, from), At(right, from), At(right, to), At(left, to)}, inner, outer);
        }
    }

    /// A stripe round the whole shape, between two distances outside its edge.
    void Outline(float from, float to, Color color) const {
        // The distances are in world units while Band counts in shares of the reach: with a reach
        // of 2, a rim from -0.07 to 0 runs from 0.965 to 1.
        Band(1 + from / reach_, 1 + to / reach_, color, color);
        if (mark_.shape == MarkShape::Circle) return;
        for (const float side : {-1.f, 1.f}) {
            const Vec3 near = At(side, 0);
            const Vec3 far = At(side, 1 + to / reach_);
            const Vec3 along = Normalized(far - near);
            const Vec3 out = Vec3(along.z, 0, -along.x) * side;
            Piece({near + out * from, near + out * to, far + out * to, far + out * from}, color, color);
        }
    }

    bool IsEmpty() const { return reach_ <= 0; }

private:
    Vec3 At(float across, float out) const {
        if (mark_.shape == MarkShape::Lane) return origin_ + right_ * (across * halfWidth_) + ahead_ * (out * reach_);
        const float bearing = across * halfAngle_ * kDegToRad;
        return origin_ + (right_ * std::sin(bearing) + ahead_ * std::cos(bearing)) * (out * reach_);
    }

    void Piece(const std::array<Vec3, 4>& at, Color inner, Color outer) const {
        const EffectBatch::Ink first = batch_.InkOf(plain_, inner, alpha_ * mark_.color.a);
        const EffectBatch::Ink second = batch_.InkOf(plain_, outer, alpha_ * mark_.color.a);
        // Every corner samples the middle of the plain shape, so only the inks give the piece its
        // colour.
        const Vec2 middle(0.5f);
        batch_.Add(
            plain_,
            {{{at[0], middle, first}, {at[1], middle, first}, {at[2], middle, second}, {at[3], middle, second}}});
    }

    const FloorMark& mark_;
    EffectBatch& batch_;
    Look plain_;
    Vec3 origin_, ahead_, right_;
    float alpha_, reach_, halfWidth_, halfAngle_;
};

QL_COMPONENT(FloorMark);

FloorMark::FloorMark() {
    order = kOrder;
    grounded = true;
}

void FloorMark::Describe(Members& members) {
    Effect::Describe(members);
    QL_FIELDS(shape, radius, angle, width, length, fillTime, holdTime, color);
}

void FloorMark::Draw(EffectBatch& batch, const Mat4& frame) const {
    const float age = DrawnAge();
    const float appeared = Clamp01(age / kAppearSeconds);
    // With a fillTime of 1 and a holdTime of 0.5 the mark is full at 1, fades from 1.5 and is gone
    // at 1.75; without a fillTime it never fades.
    const float faded = fillTime > 0 ? Clamp01((age - fillTime - holdTime) / kFadeSeconds) : 0;
    const Painter painter(*this, batch, frame, Lerp(0.7f, 1.f, Eased(Ease::Out, appeared)), appeared * (1 - faded));
    // Has to come before any painting, since Outline divides by the reach.
    if (faded >= 1 || painter.IsEmpty()) return;

    const Color bright = Lerp(color, Color{}, faded > 0 ? 0.6f : 0.15f);
    const float filled = fillTime > 0 ? Clamp01(age / fillTime) : 0;
    const float pulse = 0.06f * std::sin(age * kPulsesPerSecond * 2 * kPi);
    if (filled > 0) painter.Band(0, filled, color.WithAlpha(0.55f), bright.WithAlpha(0.78f));
    if (filled < 1) painter.Band(filled, 1, color.WithAlpha(0.3f + pulse), color.WithAlpha(0.46f + pulse));
    painter.Outline(-kRimWidth, 0, bright);
    painter.Outline(0, kShadowWidth, Lerp(color, Color{0, 0, 0}, 0.7f).WithAlpha(0.7f));
}

}  // namespace ql
