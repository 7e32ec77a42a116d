/*
 * Passes effects and tunes on to the current mixer, and ties a speaker's sound to its being
 * enabled.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/scene/Members.h"

namespace ql {

QL_COMPONENT(Speaker);

void ReadValue(const Node& node, SoundClip& clip) {
    clip.name = node.Text();
    // A wrong name fails when the data is read, not when the sound is due.
    if (!clip.name.empty() && !Mixer::Current().Library().Has(clip.name))
        node.Fail("there is no sound \"" + clip.name + '"');
}

void Audio::Play(const SoundClip& clip, float volume) {
    if (!clip.name.empty()) Mixer::Current().PlayEffect(clip.name, volume);
}

void Audio::SetEffectsOn(bool on) {
    Mixer::Current().SetEffectsOn(on);
}

void Speaker::Describe(Members& members) {
    QL_FIELDS(sound, tune, volume, playsWhenEnabled);
    QL_HANDLERS(Play, Stop);
}

void Speaker::Play() {
    playing_ = true;
    Audio::Play(sound, volume);
    if (!tune.empty()) Mixer::Current().PlayTune(tune, volume);
}

void Speaker::Stop() {
    // Clearing the flag makes a second stop, such as the one on disabling, do nothing.
    if (std::exchange(playing_, false) && !tune.empty()) Mixer::Current().StopTune(tune);
}

void Speaker::OnEnabled() {
    if (playsWhenEnabled) Play();
}

void Speaker::OnDisabled() {
    Stop();
}

}  // namespace ql
