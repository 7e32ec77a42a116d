#pragma once

#include <memory>
#include <vector>

#include "platform/render/Overlay.h"

namespace ql {

class Effect;
class EffectBatch;

/// Advances every running effect, and draws them when the renderer asks.
class Effects : public Overlay {
public:
    Effects();
    ~Effects() override;

    void DrawOnFloor(const View& view) override { DrawPass(view, true); }
    void DrawInWorld(const View& view) override { DrawPass(view, false); }
    bool DrawsFor(const Object& object) const override;
    void DrawAmongWidgets(const Object& object, const View& view, float alpha) override;

private:
    friend class Effect;

    void Enlist(Effect& effect);
    void Advance(bool realTime);
    void DrawPass(const View& view, bool onFloor);
    void Draw(std::vector<Ref<Effect>> effects, const View& view, float alpha);

    /// In the order in which they were enabled.
    std::vector<Ref<Effect>> running_;
    std::unique_ptr<EffectBatch> batch_;
};

}  // namespace ql
