/*
 * Keeps a list of the enabled effects, advances them on one of two clocks, and draws them through
 * one shared `EffectBatch`. An effect enters by `Enlist` and leaves at the end of an `Advance`
 * once it is gone or no longer running. Drawing picks from that list for the world, or takes an
 * object's own effects for the widgets.
 */
#include "platform/effects/Effects.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/effects/Effect.h"
#include "platform/effects/EffectBatch.h"
#include "platform/render/ModelView.h"
#include "platform/scene/App.h"
#include "platform/scene/Layers.h"

namespace ql {

Effects::Effects() {
    Overlay::Add(*this);
    // Each effect obeys just one of these two, by its `realTime`.
    App::Subscribe(Phase::Particles, Bind(this, &Effects::Advance, false));
    App::Subscribe(Phase::Layout, Bind(this, &Effects::Advance, true));
}

// Defined here because `EffectBatch` is incomplete in the header, and the `unique_ptr` needs the
// whole type to delete it.
Effects::~Effects() = default;

bool Effects::DrawsFor(const Object& object) const {
    return static_cast<bool>(object.Get<Effect>());
}

void Effects::DrawAmongWidgets(const Object& object, const View& view, float alpha) {
    Draw(object.GetAll<Effect>(), view, alpha);
}

void Effects::Enlist(Effect& effect) {
    // `listed_` keeps an effect that is switched off and on again between two steps from being
    // listed, and so advanced, twice.
    if (!std::exchange(effect.listed_, true)) running_.push_back(effect);
}

void Effects::Advance(bool realTime) {
    const float seconds = realTime ? Time::RealDelta() : Time::kFixedStep;
    // A reported hit may enable further effects.
    for (size_t i = 0; i < running_.size(); ++i) {
        // Looked up by index each time, since an addition may move the list's storage.
        Effect* effect = running_[i].Get();
        if (!effect || !effect->IsRunning() || effect->realTime != realTime) continue;
        effect->age_ += seconds;
        Guarded([effect, seconds] { effect->Advance(seconds); });
    }
    // The assignment inside clears `listed_` for those that leave, so that they can enlist again.
    // Both clocks clean up the whole list.
    std::erase_if(running_, [](Ref<Effect> effect) { return !effect || !(effect->listed_ = effect->IsRunning()); });
}

void Effects::DrawPass(const View& view, bool onFloor) {
    std::vector<Ref<Effect>> effects;
    std::ranges::copy_if(running_, std::back_inserter(effects), [onFloor](Ref<Effect> effect) {
        return effect && effect->Owner().layer != Layers::kWidgets && (effect->order < 0) == onFloor;
    });
    Draw(std::move(effects), view, 1);
}

void Effects::Draw(std::vector<Ref<Effect>> effects, const View& view, float alpha) {
    std::erase_if(effects, [](Ref<Effect> effect) { return !effect->IsRunning(); });
    if (effects.empty()) return;
    // Stable, so effects of equal order stay in the order they came in.
    std::ranges::stable_sort(effects, {}, [](Ref<Effect> effect) { return effect->order; });
    // Left until there is something to draw, as it needs a GL context.
    if (!batch_) batch_ = std::make_unique<EffectBatch>();
    batch_->Begin(view, alpha);
    for (const Ref<Effect> effect : effects) {
        const Mat4 frame = effect->Adjusted(effect->Owner().DrawMatrix());
        // What hangs on a figure goes where the figure's lean shows that place.
        batch_->SetShift(effect->grounded ? Vec4(0) : ModelView::LeanOf(effect->Owner(), view) * frame[3] - frame[3]);
        effect->Draw(*batch_, frame);
    }
    batch_->Draw();
}

}  // namespace ql
