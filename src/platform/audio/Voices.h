#pragma once

#include <span>

#include "platform/audio/SoundLibrary.h"

namespace ql {

/// The effects that are sounding. Adds them to the music, and turns the sum down for as long as it would clip.
class Voices {
public:
    /// An effect that has only just begun isn't begun again: twenty coins at once are one chime.
    void Start(const SoundLibrary::Effect& effect, float volume);
    void StopAll() { voices_.clear(); }
    /// `stereo` alternates left and right.
    void MixInto(std::span<float> stereo);

private:
    struct Voice {
        const std::vector<float>* samples;
        float volume;
        float speed;
        double position = 0;
    };

    float NextSample();

    std::vector<Voice> voices_;
    float gain_ = 1;
};

}  // namespace ql
