/*
 * Plays effects by stepping through their samples and adding them to a stereo buffer. Start
 * appends a voice, MixInto moves all of them on by one step per frame and afterwards drops the
 * finished ones. The limiter's gain carries over between calls, so its recovery isn't cut off at
 * the end of a buffer. Voices only point at their samples, which must outlive them.
 */
#include "platform/audio/Voices.h"

#include <algorithm>

#include "platform/audio/Synthesis.h"
#include "platform/core/Random.h"

namespace ql {
namespace {

constexpr size_t kMostVoices = 24;
constexpr double kLeastSpacing = 0.045 * kSampleRate;
constexpr float kCeiling = 0.92f;
/// The gain comes back over about a quarter of a second.
constexpr float kRecovery = 4.f / kSampleRate;

}  // namespace

void Voices::Start(const SoundLibrary::Effect& effect, float volume) {
    const auto justBegun = [&](const Voice& voice) {
        // The position counts source samples, so the spacing of 0.045 seconds holds at speed 1; at
        // speed 2 it has passed in half that time.
        return voice.samples == effect.samples && voice.position < kLeastSpacing;
    };
    if (std::ranges::any_of(voices_, justBegun)) return;
    // Voices are appended and erasing keeps their order, so the first is the oldest.
    if (voices_.size() == kMostVoices) voices_.erase(voices_.begin());
    const float variation = 1 + Random::Looks().Between(-effect.vary, effect.vary);
    voices_.push_back({effect.samples, effect.volume * volume, effect.speed * variation});
}

float Voices::NextSample() {
    float sum = 0;
    for (Voice& voice : voices_) {
        const size_t index = voice.position;
        if (index + 1 >= voice.samples->size()) continue;
        // A position of 10.25 takes three quarters of sample 10 and a quarter of sample 11, which
        // is why the check above needs a next sample.
        sum += voice.volume * Lerp((*voice.samples)[index], (*voice.samples)[index + 1], voice.position - index);
        voice.position += voice.speed;
    }
    return sum;
}

void Voices::MixInto(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        const Vec2 frame = Vec2(stereo[i], stereo[i + 1]) + NextSample();
        const float peak = std::max(std::abs(frame.x), std::abs(frame.y));
        gain_ += (1 - gain_) * kRecovery;
        // Comes after the recovery step, so that this very frame already keeps to the ceiling: a
        // peak of 1.84 brings the gain down to 0.5 at once.
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        stereo[i] = frame.x * gain_;
        stereo[i + 1] = frame.y * gain_;
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position + 1 >= voice.samples->size(); });
}

}  // namespace ql
