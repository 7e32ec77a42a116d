#pragma once

#include <filesystem>
#include <vector>

namespace ql {

/// Gives the game its real sound card, and keeps what that plays, music and all, for a WAV file. The card writes into a
/// pipe that is emptied only as the virtual clock moves, which holds the two in step.
class Recorder {
public:
    explicit Recorder(std::filesystem::path file);
    /// Writes the file.
    ~Recorder();

    void Take(double seconds);

private:
    void Save() const;

    std::filesystem::path file_;
    int pipe_ = -1;
    std::vector<float> stereo_;
};

}  // namespace ql
