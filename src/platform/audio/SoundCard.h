#pragma once

#include <memory>
#include <mutex>

#include "platform/audio/Mixer.h"
#include "platform/audio/Voices.h"

struct _Mix_Music;

namespace ql {

/// The machine's audio device.
class SoundCard : public Mixer::Output {
public:
    /// Null when there is none.
    static std::unique_ptr<SoundCard> Open();
    ~SoundCard() override;

    void PlayEffect(const SoundLibrary::Effect& effect, float volume) override;
    void StopEffects() override;
    void PlayTune(const std::string& name, float volume) override;

private:
    SoundCard() = default;

    static void AddEffects(void* card, uint8_t* stream, int bytes);

    /// The device mixes on a thread of its own.
    std::mutex mutex_;
    Voices voices_;
    _Mix_Music* tune_ = nullptr;
};

}  // namespace ql
