#pragma once

#include <vector>

#include "platform/effects/Effect.h"
#include "platform/effects/Look.h"

namespace ql {

/// A ribbon along the way that its object has come. The look's curves run from its head (0) to its tail (1).
class Trail : public Effect {
public:
    Trail();
    void Describe(Members& members) override;

    /// Forgets the way so far; being enabled does so too.
    void Clear() { points_.clear(); }
    /// How long it is, as of the last step.
    float Length() const;

    Look look;
    float width = 0.2f;
    /// How long a place stays part of it.
    float seconds = 0.1f;

private:
    struct Point {
        Vec3 position;
        float time;
    };

    void OnEnabled() override;
    void Advance(float step) override;
    void Draw(EffectBatch& batch, const Mat4& frame) const override;

    /// Oldest first.
    std::vector<Point> points_;
};

}  // namespace ql
