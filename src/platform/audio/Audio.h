#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace ql {

class Node;

/// A sound effect of assets/sounds, by name. An empty one is silence.
struct SoundClip {
    std::string name;
};

void ReadValue(const Node& node, SoundClip& clip);

/// Sound effects and music. Without an open device everything here is silent.
namespace Audio {

/// Plays an effect once, alongside whatever else is sounding.
void Play(const SoundClip& clip, float volume = 1);
/// Switches all effects, at once.
void SetEffectsOn(bool on);

}  // namespace Audio

/// Plays its object's sound effect, or its looping tune from assets/music, until it is stopped or disabled.
/// There is one tune at a time: the last one started.
class Speaker : public Component {
public:
    void Describe(Members& members) override;

    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

    SoundClip sound;
    std::string tune;
    float volume = 1;
    bool playsWhenEnabled = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;

    bool playing_ = false;
};

}  // namespace ql
