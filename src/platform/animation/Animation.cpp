/*
 * Turns playing clips into the poses of scene objects, by way of a stack of weighted layers.
 * `FadeTo` puts a clip on top; `Advance` then shifts the weights towards it, moves the playing
 * layers on, blends all layers into one pose, writes that to the objects and last fires the top
 * clip's events. `Advance` is called by one shared driver in the fixed step, or by `OnUpdate` in
 * real time. Layers reach objects through indices into `bones_`, so bindings and bones have to be
 * emptied together.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/App.h"
#include "platform/scene/Members.h"
#include "platform/ui/widgets/Widget.h"

namespace ql {
namespace {

/// A clip whose length is a whole number of steps must not outlast the last of them through rounding.
constexpr float kNearlyOver = 1 - 1e-5f;

}  // namespace

/// Advances the clips that run in game time, once in each fixed step.
class ClipDriver : public Tracked {
public:
    ClipDriver() { App::Subscribe(Phase::Clips, Bind(this, &ClipDriver::Step)); }

    void Add(Animation& animation) {
        if (!std::exchange(animation.listed_, true)) animations_.push_back(animation);
    }

private:
    void Step() {
        // Handlers may enable other animations, which appends to the list: indices survive its
        // growth, and the count taken at the start leaves newcomers for the next step.
        for (size_t i = 0, count = animations_.size(); i < count; ++i) {
            Animation* animation = animations_[i].Get();
            if (animation && animation->IsRunning()) Guarded([animation] { animation->Advance(Time::kFixedStep); });
        }
        // Also clears `listed_` of those that have stopped running, so that `Add` takes them in
        // again.
        std::erase_if(animations_, [](Ref<Animation> animation) {
            return !animation || !(animation->listed_ = animation->IsRunning());
        });
    }

    std::vector<Ref<Animation>> animations_;
};

QL_COMPONENT(Animation);

void Animation::Describe(Members& members) {
    QL_FIELDS(files_, clips_, defaultClip, playsWhenEnabled, realTime);
    QL_HANDLERS(Play, PlayDefault);
}

void Animation::OnEnabled() {
    if (!realTime) Global<ClipDriver>().Add(*this);
    // A clip that was chosen while disabled already has a layer, and the default doesn't replace
    // it.
    if (playsWhenEnabled && layers_.empty()) PlayDefault();
}

void Animation::OnDisabled() {
    for (const Bone& bone : bones_) Write(bone, {});
    for (auto& [clip, binding] : bindings_) binding.bones.clear();
    bones_.clear();
    layers_.clear();
}

void Animation::OnUpdate() {
    if (realTime) Advance(Time::RealDelta());
}

float Animation::Length(const std::string& clip) const {
    return Has(clip) ? Find(clip)->length : 0;
}

void Animation::SetSpeed(const std::string& clip, float speed) {
    if (const Clip* found = Find(clip)) bindings_[found].speed = speed;
}

void Animation::FadeTo(const std::string& name, float seconds) {
    const Clip* clip = Find(name);
    if (!clip) return;
    Layer layer{.clip = clip, .binding = &Bound(*clip)};
    // A loop that is still playing keeps its progress and weight and only moves to the top, so
    // fading to it again doesn't make it jump.
    if (const int earlier = NewestLayerOf(name); earlier >= 0 && clip->loops && layers_[earlier].playing) {
        layer = layers_[earlier];
        layers_.erase(layers_.begin() + earlier);
    } else if (earlier >= 0) {
        layers_[earlier].playing = false;  // Its pose fades out under the fresh start.
    }
    fadeLeft_ = layers_.empty() ? 0 : seconds;
    layers_.push_back(layer);
    if (fadeLeft_ > 0) return;
    // Without a fade the share is 1, which gives the new clip full weight and drops the other
    // layers. The pose then shows without waiting for the next step.
    AdvanceFade(0);
    if (IsRunning()) Pose();
}

bool Animation::IsPlaying() const {
    return std::ranges::any_of(layers_, &Layer::playing);
}

bool Animation::IsPlaying(const std::string& clip) const {
    const int layer = NewestLayerOf(clip);
    return layer >= 0 && layers_[layer].playing;
}

float Animation::Progress(const std::string& clip) const {
    const int layer = NewestLayerOf(clip);
    return layer >= 0 ? layers_[layer].progress : 0;
}

void Animation::SetProgress(const std::string& clip, float progress) {
    const int layer = NewestLayerOf(clip);
    if (layer < 0) return;
    layers_[layer].progress = progress;
    layers_[layer].playing = true;
}

int Animation::NewestLayerOf(const std::string& clip) const {
    int layer = layers_.size();
    while (--layer >= 0 && layers_[layer].clip->name != clip) {
    }
    return layer;
}

void Animation::Advance(float seconds) {
    // A single clip that has ended just holds its pose, but a fade goes on even when no layer is
    // playing.
    if (!IsPlaying() && layers_.size() < 2) return;
    AdvanceFade(seconds);
    const Layer before = layers_.back();
    for (Layer& layer : layers_) {
        if (!layer.playing) continue;
        layer.begun = true;
        layer.progress += seconds * layer.binding->speed / layer.clip->length;
        if (layer.clip->loops || layer.progress < kNearlyOver) continue;
        layer.progress = 1;
        layer.playing = false;
    }
    // Read before `Pose`, since switching objects on or off may disable this component and so
    // empty `layers_`.
    const float progress = layers_.back().progress;
    Pose();
    // An event must be later than the start of the step to fire, so a clip's first step starts
    // just below 0 to include events at 0.
    if (before.playing) FireEvents(*before.clip, before.begun ? before.progress : -1e-6f, progress);
}

void Animation::AdvanceFade(float seconds) {
    // Dividing by the time left makes the fade linear: with 0.3 seconds left and steps of 0.1 the
    // shares are 1/3, 1/2 and 1, and the new clip's weight goes 1/3, 2/3, 1.
    const float share = fadeLeft_ > seconds + 1e-5f ? seconds / fadeLeft_ : 1;
    fadeLeft_ -= seconds;
    for (Layer& layer : layers_) layer.weight = Lerp(layer.weight, &layer == &layers_.back() ? 1.f : 0.f, share);
    if (share == 1) layers_.erase(layers_.begin(), layers_.end() - 1);
}

// Only the clip being faded to has a say, so an attack that was cut short doesn't go on to hurt.
void Animation::FireEvents(const Clip& clip, float from, float to) {
    for (const Clip::Event& event : clip.events) {
        // For a loop, takes the event's latest turn up to `to`: one at 0.2 becomes 2.2 when
        // progress goes from 2.1 to 2.3, and fires. `IsRunning` is asked for each event because a
        // handler may have disabled the component.
        const float time = event.time + (clip.loops ? std::floor(to - event.time) : 0);
        if (time <= from || time > to || time < 0 || !IsRunning()) continue;
        const Action handler = FindHandler(Owner(), event.handler, event.argument);
        if (!handler) event.argument.Fail(Owner().Path() + " has no handler \"" + event.handler + '"');
        handler();
    }
}

void Animation::Pose() {
    float total = 0;
    for (const Layer& layer : layers_) {
        total += layer.weight;
        // A running weighted mean: weights of 0.2, 0.3 and 0.5 give shares of 1, 0.6 and 0.5,
        // which leaves each layer with its own weight. The first share is 1, so nothing of the
        // last step's pose remains.
        Blend(layer, total > 0 ? layer.weight / total : 1);
    }
    for (size_t i = 0; i < bones_.size(); ++i) Write(bones_[i], pose_[i]);
    SwitchObjects(Layer(layers_.back()));
}

void Animation::Blend(const Layer& layer, float share) {
    // Bones that this clip has no track for keep the default offset, so they blend towards rest.
    sample_.assign(bones_.size(), {});
    const float clipTime = layer.clip->TrackTime(layer.progress);
    for (size_t i = 0; i < layer.clip->tracks.size(); ++i) {
        if (layer.binding->bones[i] < 0) continue;
        const Clip::Track& track = layer.clip->tracks[i];
        // Only shifted tracks wrap, 0.9 with a shift of 0.25 becoming 0.15; wrapping the others
        // would turn the end of a play-once clip, 1, into 0.
        const float time = track.shift == 0 ? clipTime : glm::fract(clipTime + track.shift);
        Offset& offset = sample_[layer.binding->bones[i]];
        if (!track.at.IsEmpty()) offset.at = track.at.At(time);
        if (!track.turn.IsEmpty()) offset.turn = FromEuler(track.turn.At(time));
        if (!track.scale.IsEmpty()) offset.scale = track.scale.At(time);
        if (!track.alpha.IsEmpty()) offset.alpha = track.alpha.At(time);
    }
    if (share >= 1) return std::swap(pose_, sample_);
    for (size_t i = 0; i < pose_.size(); ++i) {
        const Offset &from = pose_[i], &to = sample_[i];
        pose_[i] = {Lerp(from.at, to.at, share), Slerp(from.turn, to.turn, share), Lerp(from.scale, to.scale, share),
                    Lerp(from.alpha, to.alpha, share)};
    }
}

void Animation::Write(const Bone& bone, const Offset& offset) {
    Object* object = bone.object.Get();
    if (!object) return;
    if (bone.moves) object->SetLocalPosition(bone.rest.at + offset.at);
    if (bone.turns) object->SetLocalRotation(offset.turn * bone.rest.turn);
    if (bone.scales) object->SetLocalScale(bone.rest.scale * offset.scale);
    if (bone.widget) bone.widget->SetAlpha(bone.rest.alpha * offset.alpha);
}

void Animation::SwitchObjects(const Layer& layer) {
    const float time = layer.clip->TrackTime(layer.progress);
    std::vector<int> switched;
    for (size_t i = 0; i < layer.binding->bones.size(); ++i) {
        const auto& switches = layer.clip->tracks[i].active;
        const auto next = std::ranges::upper_bound(switches, time, {}, &std::pair<float, bool>::first);
        // `next[-1]` is the latest switch up to now. Before the first switch the clip has no say,
        // and the loop below puts the object back to how it was.
        if (next == switches.begin() || layer.binding->bones[i] < 0) continue;
        Bone& bone = bones_[switched.emplace_back(layer.binding->bones[i])];
        if (!bone.object) continue;
        if (!bone.activeAtRest) bone.activeAtRest = bone.object->IsActiveSelf();
        bone.object->SetActive(next[-1].second);
    }
    for (size_t i = 0; i < bones_.size(); ++i) {
        Bone& bone = bones_[i];
        if (!bone.activeAtRest || !bone.object || std::ranges::count(switched, static_cast<int>(i))) continue;
        bone.object->SetActive(*std::exchange(bone.activeAtRest, std::nullopt));
    }
}

Animation::Binding& Animation::Bound(const Clip& clip) {
    Binding& binding = bindings_[&clip];
    if (binding.bones.empty()) {
        for (const Clip::Track& track : clip.tracks) binding.bones.push_back(BoneFor(track));
    }
    return binding;
}

int Animation::BoneFor(const Clip::Track& track) {
    const bool isPath = track.target == "." || track.target.find('/') != std::string::npos;
    const Ref<Object> object = isPath ? Owner().Find(track.target) : Owner().FindDescendant(track.target);
    if (!object) return -1;
    auto bone = std::ranges::find(bones_, object, &Bone::object);
    if (bone == bones_.end()) {
        // The rest pose is read once, before a clip of this component has moved the object. Clips
        // that share the object share this bone, so none of them takes a pose in mid-motion for
        // rest.
        bone = bones_.insert(
            bone, {.object = object, .rest = {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
    }
    bone->moves |= !track.at.IsEmpty();
    bone->turns |= !track.turn.IsEmpty();
    bone->scales |= !track.scale.IsEmpty();
    if (!track.alpha.IsEmpty() && !bone->widget && (bone->widget = object->Get<Widget>())) {
        bone->rest.alpha = bone->widget->Alpha();
    }
    return bone - bones_.begin();
}

}  // namespace ql
