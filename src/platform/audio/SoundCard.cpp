/*
 * Plays through SDL_mixer: the library plays the tunes, while a callback mixes in the effects from
 * `voices_`, which the audio thread and the callers share under `mutex_`.
 */
#include "platform/audio/SoundCard.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/audio/Synthesis.h"
#include "platform/core/Assets.h"
#include "platform/core/Log.h"

namespace ql {
namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;
constexpr int kForever = -1;

}  // namespace

std::unique_ptr<SoundCard> SoundCard::Open() {
    if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, kStereo, kBufferFrames, nullptr, 0) != 0) {
        Log::Info("playing without sound: {}", SDL_GetError());
        return nullptr;
    }
    Mix_SetSoundFonts(Assets::Config().At("soundFont").Text().c_str());
    std::unique_ptr<SoundCard> card(new SoundCard);
    Mix_SetPostMix(&SoundCard::AddEffects, card.get());
    return card;
}

SoundCard::~SoundCard() {
    // Unhooked first, because the callback uses this object's voices and mutex; the music is freed
    // while the device is still open.
    Mix_SetPostMix(nullptr, nullptr);
    Mix_FreeMusic(tune_);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SoundCard::AddEffects(void* card, uint8_t* stream, int bytes) {
    auto& self = *static_cast<SoundCard*>(card);
    const std::lock_guard lock(self.mutex_);
    // The device was opened for floats, so bytes become samples of both channels: 1024 stereo
    // frames are 8192 bytes or 2048 samples.
    self.voices_.MixInto({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
}

void SoundCard::PlayEffect(const SoundLibrary::Effect& effect, float volume) {
    const std::lock_guard lock(mutex_);
    voices_.Start(effect, volume);
}

void SoundCard::StopEffects() {
    const std::lock_guard lock(mutex_);
    voices_.StopAll();
}

void SoundCard::PlayTune(const std::string& name, float volume) {
    // Leaves the pointer null, so that neither silence nor a failed load keeps a freed tune.
    Mix_FreeMusic(std::exchange(tune_, nullptr));
    if (name.empty()) return;
    tune_ = Mix_LoadMUS(Assets::Locate(Mixer::TuneFile(name)).c_str());
    Mix_VolumeMusic(volume * MIX_MAX_VOLUME);
    if (!tune_ || Mix_PlayMusic(tune_, kForever) != 0) Log::Warning("cannot play {}: {}", name, SDL_GetError());
}

}  // namespace ql
