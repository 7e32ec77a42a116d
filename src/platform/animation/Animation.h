#pragma once

#include <optional>

#include "platform/animation/Clip.h"
#include "platform/scene/Component.h"

namespace ql {

class Widget;

/// Plays named clips on the objects below it, in the fixed step. A name that it doesn't have is ignored.
///
/// A play-once clip restarts whenever it is played or faded to, then stops and holds its last pose. A looping clip's
/// progress runs past 1. A clip that has faded out is not playing. When disabled, everything goes back to rest.
class Animation : public Component {
public:
    void Describe(Members& members) override;

    bool Has(const std::string& clip) const { return Find(clip) != nullptr; }
    std::vector<std::string> ClipNames() const { return clips_.Names(files_); }
    const Clip* Find(const std::string& clip) const { return clips_.Find(clip, files_); }
    /// In seconds, at speed 1.
    float Length(const std::string& clip) const;
    /// Lasts until it is set again.
    void SetSpeed(const std::string& clip, float speed);

    void Play(const std::string& clip) { FadeTo(clip, 0); }
    void PlayDefault() { Play(defaultClip); }
    void FadeTo(const std::string& clip, float seconds);

    bool IsPlaying() const;
    bool IsPlaying(const std::string& clip) const;
    /// The normalised time: 0 at the start, 1 after one play; 0 for a clip that has no part in the pose.
    float Progress(const std::string& clip) const;
    /// Jumps there, playing on if it had ended, without the events on the way.
    void SetProgress(const std::string& clip, float progress);

    std::string defaultClip;
    bool playsWhenEnabled = true;
    /// For widgets: advances in every frame, also in a pause.
    bool realTime = false;

private:
    friend class ClipDriver;

    struct Offset {
        Vec3 at;
        Quat turn;
        Vec3 scale{1};
        float alpha = 1;
    };
    /// An object that some clip moves. Only the channels that a clip has used are ever written.
    struct Bone {
        Ref<Object> object;
        Ref<Widget> widget;
        Offset rest;
        bool moves = false, turns = false, scales = false;
        /// While a clip decides whether it is shown: how it was before.
        std::optional<bool> activeAtRest;
    };
    struct Binding {
        float speed = 1;
        /// For each track, its bone; -1 when the object has none of that name. Empty until the clip is first played.
        std::vector<int> bones;
    };
    struct Layer {
        const Clip* clip;
        Binding* binding;
        float progress = 0;
        float weight = 0;
        bool playing = true;
        bool begun = false;
    };

    void OnEnabled() override;
    void OnDisabled() override;
    void OnUpdate() override;

    void Advance(float seconds);
    void AdvanceFade(float seconds);
    void FireEvents(const Clip& clip, float from, float to);
    void Pose();
    void Blend(const Layer& layer, float share);
    void Write(const Bone& bone, const Offset& offset);
    void SwitchObjects(const Layer& layer);
    Binding& Bound(const Clip& clip);
    int BoneFor(const Clip::Track& track);
    int NewestLayerOf(const std::string& clip) const;

    std::vector<Node> files_;
    ClipSet clips_;

    std::map<const Clip*, Binding> bindings_;
    std::vector<Bone> bones_;
    /// The last one is the clip being faded to.
    std::vector<Layer> layers_;
    float fadeLeft_ = 0;
    bool listed_ = false;
    /// Scratch space of `Pose`.
    std::vector<Offset> pose_, sample_;
};

}  // namespace ql
