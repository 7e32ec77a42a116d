/*
 * Checks sound at two levels. The first tests mix effects from the library into a sample buffer
 * through Voices and measure the peak. The last one swaps the Mixer's output for a Transcript and
 * compares the commands that arrive there, so it needs no samples at all.
 */
#include "platform/audio/Audio.h"

#include "platform/audio/Mixer.h"
#include "platform/audio/Synthesis.h"
#include "platform/audio/Voices.h"
#include "support/EngineTest.h"

namespace ql {
namespace {

using testing::ElementsAre;

class AudioTest : public EngineTest {};

// Fills an interleaved stereo buffer with a constant music level, lets the voices mix into it and
// returns the largest magnitude, whatever its sign. The buffer holds two floats per sample time.
float PeakOfNext(Voices& voices, double seconds, float music = 0) {
    std::vector<float> stereo(2 * static_cast<int>(seconds * kSampleRate), music);
    voices.MixInto(stereo);
    return std::abs(std::ranges::max(stereo, {}, [](float sample) { return std::abs(sample); }));
}

TEST_F(AudioTest, EveryEffectIsAudibleAndEndsQuietly) {
    SoundLibrary library;
    ASSERT_FALSE(library.Names().empty());
    for (const std::string& name : library.Names()) {
        const SoundLibrary::Effect effect = library.Get(name);
        Voices voices;
        voices.Start(effect, 1);
        EXPECT_GT(PeakOfNext(voices, 3), 0.05f) << name;
        // A last sample far from zero would be heard as a click when the effect stops.
        EXPECT_LT(std::abs(effect.samples->back()), 0.01f) << name;
    }
}

TEST_F(AudioTest, ACrowdOfEffectsOverLoudMusicDoesNotClip) {
    SoundLibrary library;
    Voices voices;
    for (int coin = 0; coin < 20; ++coin) voices.Start(library.Get("GetCoin"), 1);
    // Twenty copies of one effect started together may be no louder than the volume of a single
    // one.
    EXPECT_LE(PeakOfNext(voices, 1), library.Get("GetCoin").volume);

    for (const std::string& name : library.Names()) voices.Start(library.Get(name), 1);
    EXPECT_LT(PeakOfNext(voices, 1, 0.8f), 1);
}

struct Transcript : Mixer::Output {
    explicit Transcript(std::vector<std::string>& heard) : lines(heard) {}
    void PlayEffect(const SoundLibrary::Effect&, float) override { lines.push_back("effect"); }
    void StopEffects() override { lines.push_back("hush"); }
    void PlayTune(const std::string& name, float) override { lines.push_back("tune " + name); }

    std::vector<std::string>& lines;
};

TEST_F(AudioTest, SwitchesActAtOnceAndATuneOutlivesTheOneItReplaced) {
    std::vector<std::string> heard;
    Mixer::Current().SetOutput(std::make_unique<Transcript>(heard));
    Audio::Play({"Click"});
    Audio::SetEffectsOn(false);
    Audio::Play({"Click"});
    // Chapter replaces Lobby's tune, so destroying the lobby afterwards must send nothing to the
    // output. Stopping the speaker whose tune is current does send a command.
    const Ref<Object> lobby = Build("Speaker: {tune: Lobby}");
    const Ref<Object> chapter = Build("Speaker: {tune: Chapter1}");
    lobby->DestroyNow();
    EXPECT_EQ(Mixer::Current().Tune(), "Chapter1");
    chapter->Get<Speaker>()->Stop();
    EXPECT_THAT(heard, ElementsAre("effect", "hush", "tune Lobby", "tune Chapter1", "tune "));
    // The Transcript refers to the local vector, so it has to leave the Mixer before that vector
    // goes out of scope.
    Mixer::Current().SetOutput(nullptr);
}

}  // namespace
}  // namespace ql
