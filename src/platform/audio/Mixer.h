#pragma once

#include <memory>
#include <string>

#include "platform/audio/SoundLibrary.h"

namespace ql {

/// Keeps what should be sounding, and passes it to the output when there is one.
class Mixer {
public:
    /// Where sound goes: the audio device, or a recording.
    class Output {
    public:
        virtual ~Output() = default;
        virtual void PlayEffect(const SoundLibrary::Effect& effect, float volume) = 0;
        virtual void StopEffects() = 0;
        /// Loops the tune in place of the last one; an empty name is silence.
        virtual void PlayTune(const std::string& name, float volume) = 0;
    };

    static Mixer& Current();
    /// Where among the assets the build leaves a tune.
    static std::string TuneFile(const std::string& name);

    void SetOutput(std::unique_ptr<Output> output);
    SoundLibrary& Library() { return library_; }

    void PlayEffect(const std::string& name, float volume);
    void SetEffectsOn(bool on);
    void PlayTune(const std::string& name, float volume);
    /// Does nothing when another tune has taken over.
    void StopTune(const std::string& name);
    const std::string& Tune() const { return tune_; }

private:
    SoundLibrary library_;
    std::unique_ptr<Output> output_;
    std::string tune_;
    bool effectsOn_ = true;
};

}  // namespace ql
