#pragma once

#include <memory>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/render/View.h"

namespace ql {

class Effect;
class EffectBatch;
class Object;

/// Advances every running effect, and draws them for the renderer and the widget painter.
class Effects : public Tracked {
public:
    Effects();
    ~Effects() override;

    /// Draws all that are not on the widget layer, behind whatever the depth buffer holds in front of them.
    static void DrawWorld(const View& view);
    /// Draws one object's effects; `toPixels` and `clip` are those of its `Screen::Item`.
    static void DrawAmongWidgets(const Object& object, const Mat4& toPixels, const Rect& clip, float alpha);

private:
    friend class Effect;

    void Add(Effect& effect);
    void Advance(bool realTime);
    EffectBatch& Batch();

    /// In the order in which they were enabled.
    std::vector<Ref<Effect>> running_;
    std::unique_ptr<EffectBatch> batch_;
};

}  // namespace ql
