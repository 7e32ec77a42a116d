#pragma once

#include "platform/audio/Audio.h"

namespace ql {

/// The bank of sounds that code plays by name.
class SoundManager : public Component {
public:
    static Ref<SoundManager> Instance() { return instance_; }
    static void OnRuntimeMethodLoad();
    void Describe(Members& members) override;

    /// Plays the first clip whose name contains that text, if any.
    void PlaySound(std::string_view _soundName) const;

private:
    void OnCreated() override { instance_ = this; }

    static inline Ref<SoundManager> instance_;

    std::vector<SoundClip> arr_AudioClip;
};

}  // namespace ql
