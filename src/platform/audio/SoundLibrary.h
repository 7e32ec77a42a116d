#pragma once

#include <future>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Node.h"

namespace ql {

/// The effects of assets/sounds, each synthesised once: ahead of time, or when it is first wanted.
class SoundLibrary {
public:
    struct Effect {
        const std::vector<float>* samples;
        float volume;
        /// Plays faster and higher above 1.
        float speed;
        /// How far the speed may stray from one play to the next.
        float vary;
        std::string name;
    };

    SoundLibrary();

    std::vector<std::string> Names() const;
    bool Has(const std::string& name) const { return recipes_.contains(name); }
    /// An unknown name is an `AssetError`.
    Effect Get(const std::string& name);
    /// Sets a thread to synthesising them all, since a long one would cost its first use several frames.
    void PrepareAll();

private:
    std::map<std::string, Node> recipes_;
    std::map<std::string, std::shared_future<std::vector<float>>> samples_;
    std::jthread preparer_;
};

}  // namespace ql
