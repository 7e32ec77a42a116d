#pragma once

#include <array>
#include <optional>

#include "platform/effects/Effect.h"
#include "platform/effects/Look.h"

namespace ql {

/// A straight ribbon: a beam or an aim line. It runs `length` ahead of its object until its points are set.
/// The look's curves run over the seconds since it was enabled.
class Line : public Effect {
public:
    void Describe(Members& members) override;

    /// Fixes its start (0) or its end (1) at a place in the world.
    void SetPoint(int index, Vec3 position) { points_.at(index) = position; }
    /// How often the shape ("_MainTex") or the noise over it ("_Noise") repeats: x times along the line.
    void SetTextureScale(std::string_view texture, Vec2 scale);

    Look look;
    float length = 1;
    /// In world units, however its object is scaled.
    float width = 0.2f;

private:
    void Draw(EffectBatch& batch, const Mat4& frame) const override;

    Vec3 PointIn(const Mat4& frame, int index) const;
    void DrawCoat(EffectBatch& batch, const Mat4& frame, const Look& coat, float repeats) const;

    std::array<std::optional<Vec3>, 2> points_;
    std::optional<EffectShape> noise_;
    float repeats_ = 1;
    float noiseRepeats_ = 1;
    /// Repeats that pass a place each second, from the start towards the end.
    float scroll_ = 0;
};

}  // namespace ql
