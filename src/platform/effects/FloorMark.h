#pragma once

#include "platform/effects/Effect.h"
#include "platform/effects/Look.h"

namespace ql {

QL_ENUM(MarkShape, Circle, Lane, Fan);

/// A warning on the floor: an outlined area that fills up until the blow lands. A lane or fan runs ahead of its object.
class FloorMark : public Effect {
public:
    FloorMark();
    void Describe(Members& members) override;

    MarkShape shape = MarkShape::Circle;
    /// Of a circle or a fan.
    float radius = 1;
    /// A fan's whole opening.
    float angle = 45;
    /// Of a lane.
    float width = 1;
    float length = 4;
    /// Seconds from being enabled until it is full, when it flashes and fades. With 0 it stays, pulsing.
    float fillTime = 0;
    /// Seconds for which it stays full before that.
    float holdTime = 0;
    Color color = Color::FromBytes(255, 24, 56);

private:
    class Painter;

    void Draw(EffectBatch& batch, const Mat4& frame) const override;
};

}  // namespace ql
