/*
 * Renders a recipe's layers into one buffer of mono samples. Each node is read and checked as a
 * Layer, and AddNote then adds its notes on top of what is already there, passing each sample
 * through an oscillator, the filters and an envelope. Scaling comes last, over the whole buffer,
 * so the gains of layers count only relative to one another.
 */
#include "platform/audio/Synthesis.h"

#include <cmath>

#include "platform/core/Random.h"

namespace ql {
namespace {

QL_ENUM(Wave, Sine, Triangle, Square, Saw, Bell, Noise);

// Noise at a pitch of 1000 is softened from 1600 at the highest, even when the layer's cutoff is
// 6000.
constexpr float kNoiseReach = 1.6f;

/// One tone or hiss. A pair sweeps from its first value to its second, evenly to the ear.
struct Layer {
    Wave wave;
    Vec2 pitch;
    Vec2 cutoff;
    Vec2 vibrato;
    float at, length, attack, fade, gain, every;
    std::vector<float> notes;

    explicit Layer(const Node& node)
        : wave(node["wave"].Or(Wave::Sine)),
          pitch(node["pitch"].Or(Vec2(440))),
          cutoff(node["cutoff"].Or(Vec2(6000))),
          vibrato(node["vibrato"].Or(Vec2())),
          at(node["at"].Or(0.f)),
          length(node.At("length").As<float>()),
          attack(node["attack"].Or(0.004f)),
          fade(node["fade"].Or(2.5f)),
          gain(node["gain"].Or(1.f)),
          every(node["every"].Or(0.f)),
          notes(node["notes"].Or(std::vector{0.f})) {
        node.AllowKeys(
            {"wave", "pitch", "cutoff", "vibrato", "at", "length", "attack", "fade", "gain", "every", "notes"});
        // An attack above 0 and shorter than the length keeps both divisions in AddNote's envelope
        // away from zero.
        if (at < 0 || every < 0 || attack <= 0 || length <= attack) node.Fail("these times make no sense");
    }
};

/// A state-variable filter: its low pass softens, its band pass colours noise.
struct Filter {
    float low = 0;
    float band = 0;

    void Feed(float sample, float cutoff) {
        // The limit of 7000 keeps the rate just below 1 (about 0.96), where this kind of filter
        // stays stable.
        const float rate = 2 * std::sin(kPi * std::min(cutoff, 7000.f) / kSampleRate);
        low += rate * band;
        band += rate * (sample - low - band);
    }
};

// Equal steps of progress multiply by equal factors: from 200 to 800 the halfway point is 400, not
// 500. The first value must not be 0, and the two need the same sign.
float Sweep(Vec2 range, float progress) {
    return range.x * std::pow(range.y / range.x, progress);
}

float Oscillate(Wave wave, double cycles, float progress, Random& noise) {
    const auto partial = [cycles](double ratio) {
        // The whole cycles are dropped while still in double, so the phase stays exact late in a
        // long note.
        return std::sin(2 * kPi * static_cast<float>(std::fmod(cycles * ratio, 1)));
    };
    const float phase = cycles - std::floor(cycles);
    switch (wave) {
        case Wave::Sine: return partial(1);
        case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
        case Wave::Square: return phase < 0.5f ? 0.6f : -0.6f;
        case Wave::Saw: return 2 * phase - 1;
        // The two overtones lie slightly off whole multiples, and fade evenly until only the sine
        // is left at the end.
        case Wave::Bell: return partial(1) + (1 - progress) * (0.35f * partial(2.01) + 0.15f * partial(3.98));
        case Wave::Noise: return noise.Between(-3.f, 3.f);
    }
    return 0;
}

void AddNote(std::vector<float>& samples, const Layer& layer, float start, float semitones) {
    const size_t first = start * kSampleRate;
    const size_t count = layer.length * kSampleRate;
    // Twelve semitones double the pitch, and -12 halve it.
    const float transposition = std::exp2(semitones / 12);
    // The buffer only grows, because an earlier note may end after this one.
    samples.resize(std::max(samples.size(), first + count));
    Random noise(first);
    Filter colour, softener;
    double cycles = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float progress = time / layer.length;
        const float wobble = 1 + layer.vibrato.y * std::sin(2 * kPi * layer.vibrato.x * time);
        const float pitch = Sweep(layer.pitch, progress) * transposition * wobble;
        const bool hisses = layer.wave == Wave::Noise;
        // The phase is summed up step by step, so a sweep or vibrato changes the speed of the wave
        // without making it jump.
        cycles += pitch / kSampleRate;
        const float raw = Oscillate(layer.wave, cycles, progress, noise);
        const float cutoff = Sweep(layer.cutoff, progress);
        // For noise the pitch steers the band pass instead of the oscillator, which ignores the
        // cycles.
        if (hisses) colour.Feed(raw, pitch);
        // A band pass alone leaves noise harsh, far above its pitch.
        softener.Feed(hisses ? colour.band : raw, hisses ? std::min(cutoff, kNoiseReach * pitch) : cutoff);
        // Rises in a straight line during the attack, then falls as a power of the time left:
        // halfway through the fall, a fade of 2 gives 0.25. The clamp keeps a rounding error from
        // giving pow a negative base.
        const float envelope =
            time < layer.attack ? time / layer.attack
                                : std::pow(Clamp01((layer.length - time) / (layer.length - layer.attack)), layer.fade);
        samples[first + i] += softener.low * envelope * layer.gain;
    }
}

}  // namespace

std::vector<float> Synthesise(const Node& layers) {
    std::vector<float> samples;
    for (const Node& node : layers.Items()) {
        const Layer layer(node);
        // Note i starts i * every seconds after the layer does; with every at 0 the notes sound
        // together as a chord.
        for (size_t i = 0; i < layer.notes.size(); ++i)
            AddNote(samples, layer, layer.at + i * layer.every, layer.notes[i]);
    }
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    // An empty list of layers ends up here too; dividing by its peak of 0 would be meaningless.
    if (!(peak > 0)) layers.Fail("these layers make no sound");
    for (float& sample : samples) sample /= peak;
    return samples;
}

}  // namespace ql
