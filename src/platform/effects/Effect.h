#pragma once

#include "platform/scene/Component.h"

namespace ql {

class EffectBatch;

/// Something see-through that is drawn in the world, or among the widgets on their layer. See docs/effects.md.
class Effect : public Component {
public:
    void Describe(Members& members) override;

    /// Lower ones are drawn first, and those below 0 before the models.
    int order = 0;
    /// Goes on in a pause.
    bool realTime = false;
    /// Keeps its size however its object is scaled.
    bool worldSize = false;
    /// Stays level however its object is turned.
    bool upright = false;
    /// Stands on the floor below its object.
    bool grounded = false;

protected:
    void OnEnabled() override;

    /// Seconds since it was enabled, as of the last step.
    float Age() const { return age_; }
    /// The same at the moment that is being drawn.
    float DrawnAge() const;
    /// Where it stands in the world, as of the last step.
    Mat4 Frame() const { return Adjusted(Owner().WorldMatrix()); }

private:
    friend class Effects;

    virtual void Advance(float /*seconds*/) {}
    /// `frame` is where it stands at the moment that is being drawn.
    virtual void Draw(EffectBatch& batch, const Mat4& frame) const = 0;

    Mat4 Adjusted(Mat4 frame) const;

    float age_ = 0;
    bool listed_ = false;
};

}  // namespace ql
