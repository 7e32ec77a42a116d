#pragma once

#include "platform/effects/Effect.h"
#include "platform/effects/Look.h"

namespace ql {

/// One quad that stays with its object: a shot's body, a halo, a ring on the floor.
/// The look's curves run over the seconds since it was enabled, and start again each `period`.
class Glow : public Effect {
public:
    void Describe(Members& members) override;

    Look look;
    Vec2 size{1};

private:
    void OnEnabled() override;
    void Advance(float seconds) override;
    void Draw(EffectBatch& batch, const Mat4& frame) const override;

    QuadFacing facing_ = QuadFacing::Camera;
    Vec3 at_;
    float turn_ = 0;
    float spin_ = 0;
    float period_ = 0;
    /// Goes out while its object stands still, as when a shot has stuck in a wall.
    bool whileMoving_ = false;

    Vec3 lastPosition_;
    float stillFor_ = 0;
};

}  // namespace ql
