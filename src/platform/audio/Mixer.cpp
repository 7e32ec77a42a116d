/*
 * Remembers the current tune and whether effects are on, also without an output, and forwards to
 * the output what should sound.
 */
#include "platform/audio/Mixer.h"

#include "platform/core/Assets.h"
#include "platform/core/Global.h"
#include "platform/core/Log.h"

namespace ql {

Mixer& Mixer::Current() {
    return Global<Mixer>();
}

std::string Mixer::TuneFile(const std::string& name) {
    return "music/" + name + ".mid";
}

void Mixer::SetOutput(std::unique_ptr<Output> output) {
    output_ = std::move(output);
    if (output_) library_.PrepareAll();
}

void Mixer::PlayEffect(const std::string& name, float volume) {
    if (!library_.Has(name)) return Log::Error("there is no sound \"{}\"", name);
    if (output_ && effectsOn_) output_->PlayEffect(library_.Get(name), volume);
}

void Mixer::SetEffectsOn(bool on) {
    effectsOn_ = on;
    if (output_ && !on) output_->StopEffects();
}

void Mixer::PlayTune(const std::string& name, float volume) {
    // An empty name passes the check, as it stands for silence.
    if (!name.empty() && !Assets::Exists(TuneFile(name))) return Log::Error("there is no tune \"{}\"", name);
    // The tune that is already current isn't restarted, so a new volume for it has no effect
    // either.
    if (std::exchange(tune_, name) != name && output_) output_->PlayTune(name, volume);
}

void Mixer::StopTune(const std::string& name) {
    if (tune_ == name) PlayTune("", 0);
}

}  // namespace ql
