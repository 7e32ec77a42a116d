#include "platform/effects/Effects.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/device/Device.h"
#include "platform/effects/Effect.h"
#include "platform/effects/EffectBatch.h"
#include "platform/scene/App.h"
#include "platform/scene/Layers.h"

namespace ql {
namespace {

View PixelView() {
    const Vec2 pixels = Device::Current().screenSize;
    return {.worldToClip = Compose({-1, -1, 0}, {}, {2.0f / pixels, 0}), .pixels = pixels};
}

}  // namespace

Effects::Effects() {
    App::Subscribe(Phase::Particles, Bind(this, &Effects::Advance, false));
    App::Subscribe(Phase::Layout, Bind(this, &Effects::Advance, true));
}

Effects::~Effects() = default;

void Effects::DrawWorld(const View& view) {
    Effects& self = Global<Effects>();
    std::vector<const Effect*> shown;
    for (const Ref<Effect> effect : self.running_) {
        if (effect && effect->IsRunning() && effect->Owner().layer != Layers::kWidgets) shown.push_back(effect.Get());
    }
    if (shown.empty()) return;
    std::ranges::stable_sort(shown, {}, &Effect::order);

    EffectBatch& batch = self.Batch();
    batch.Begin(view);
    for (const Effect* effect : shown) effect->Draw(batch, effect->Adjusted(effect->Owner().DrawMatrix()));
    batch.DrawInWorld();
}

void Effects::DrawAmongWidgets(const Object& object, const Mat4& toPixels, const Rect& clip, float alpha) {
    EffectBatch& batch = Global<Effects>().Batch();
    batch.Begin(PixelView(), alpha);
    for (const Ref<Effect> effect : object.GetAll<Effect>()) {
        if (effect->IsRunning()) effect->Draw(batch, toPixels);
    }
    batch.DrawClipped(clip);
}

void Effects::Add(Effect& effect) {
    if (!std::exchange(effect.listed_, true)) running_.push_back(effect);
}

void Effects::Advance(bool realTime) {
    const float seconds = realTime ? Time::RealDelta() : Time::kFixedStep;
    // A reported hit may enable further effects.
    for (size_t i = 0; i < running_.size(); ++i) {
        Effect* effect = running_[i].Get();
        if (!effect || !effect->IsRunning() || effect->realTime != realTime) continue;
        effect->age_ += seconds;
        Guarded([effect, seconds] { effect->Advance(seconds); });
    }
    std::erase_if(running_, [](Ref<Effect> effect) { return !effect || !(effect->listed_ = effect->IsRunning()); });
}

EffectBatch& Effects::Batch() {
    if (!batch_) batch_ = std::make_unique<EffectBatch>();
    return *batch_;
}

}  // namespace ql
