/*
 * Records the game's sound by pointing SDL's disk audio driver at one end of a pipe and reading
 * from the other. The constructor opens the card on the pipe, Take moves a span of sound into
 * memory, and the destructor detaches the card and writes it all out. A full pipe blocks the card
 * until Take reads on.
 */
#include "workbench/Recorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <span>

#include "platform/audio/SoundCard.h"
#include "platform/audio/Synthesis.h"
#include "platform/core/Log.h"

namespace ql {
namespace {

constexpr int kChannels = 2;
constexpr int kFrameBytes = kChannels * sizeof(float);
/// The least that the system allows, so that the card can't run far ahead.
constexpr int kPipeBytes = 4096;

// Goes to the file as it lies in memory. Packed, since `dataBytes` belongs at offset 42 and would
// otherwise move to 44; the whole takes 46 bytes.
struct [[gnu::packed]] WavHeader {
    char riff[4] = {'R', 'I', 'F', 'F'};
    uint32_t bytesAfter;
    char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
    uint32_t formatBytes = 18;
    uint16_t floatEncoding = 3;
    uint16_t channels = kChannels;
    uint32_t rate = kSampleRate;
    uint32_t bytesPerSecond = kSampleRate * kFrameBytes;
    uint16_t frameBytes = kFrameBytes;
    uint16_t sampleBits = 32;
    uint16_t extensionBytes = 0;
    char data[4] = {'d', 'a', 't', 'a'};
    uint32_t dataBytes;
};

}  // namespace

Recorder::Recorder(std::filesystem::path file) : file_(std::move(file)) {
    int ends[2];
    if (pipe(ends) != 0) throw std::runtime_error("cannot make a pipe to record through");
    pipe_ = ends[0];
    fcntl(pipe_, F_SETPIPE_SZ, kPipeBytes);
    setenv("SDL_AUDIODRIVER", "disk", true);
    setenv("SDL_DISKAUDIOFILE", fmt::format("/dev/fd/{}", ends[1]).c_str(), true);
    setenv("SDL_DISKAUDIODELAY", "0", true);
    Mixer::Current().SetOutput(SoundCard::Open());
    // With this copy closed, a read gives 0 once the card has closed its own, instead of waiting
    // for ever.
    close(ends[1]);
}

Recorder::~Recorder() {
    // First, or the card would wait for ever to be rid of its last samples.
    close(pipe_);
    Mixer::Current().SetOutput(nullptr);
    Save();
}

void Recorder::Take(double seconds) {
    // Rounded before the channels come in, so the count is even and left and right can't change
    // places.
    const size_t count = kChannels * std::lround(seconds * kSampleRate);
    stereo_.resize(stereo_.size() + count);
    for (auto rest = std::as_writable_bytes(std::span(stereo_).last(count)); !rest.empty();) {
        // May return less than asked, as the pipe is small, so the loop goes on until the span is
        // full.
        const ssize_t bytes = read(pipe_, rest.data(), rest.size());
        if (bytes <= 0) throw std::runtime_error("the sound card plays nothing to record");
        rest = rest.subspan(bytes);
    }
}

void Recorder::Save() const {
    const uint32_t bytes = stereo_.size() * sizeof(float);
    // The RIFF size leaves out the 8 bytes of `riff` and itself, so it is 38 plus the samples.
    const WavHeader header{.bytesAfter = bytes + uint32_t{sizeof(WavHeader)} - 8, .dataBytes = bytes};
    std::ofstream out(file_, std::ios::binary);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    out.write(reinterpret_cast<const char*>(stereo_.data()), bytes);
    if (!out.flush()) Log::Error("cannot write {}", file_.string());
}

}  // namespace ql
