#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/animation/Keyframes.h"

namespace ql {

/// A motion of named objects, as offsets from their rest poses (see docs/clips.md). Times run from 0 to 1.
struct Clip {
    struct Track {
        std::string target;
        Keyframes<Vec3> at, turn, scale;
        Curve alpha;
        /// From each of these times on, the target is shown or hidden.
        std::vector<std::pair<float, bool>> active;
        /// How far ahead of the clip the track runs.
        float shift = 0;
    };
    struct Event {
        float time;
        std::string handler;
        Node argument;
    };

    /// Where in the tracks the clip is after that share of its length.
    float TrackTime(float progress) const;

    std::string name;
    float length = 1;
    bool loops = false;
    /// Where the strike is in the tracks, and where it should fall when played.
    float drawnStrike = 0.5f;
    float strike = 0.5f;
    std::vector<Track> tracks;
    std::vector<Event> events;
};

/// The clips that one template's `Animation` can play: its own, then those of its files. Copies share their contents.
class ClipSet {
public:
    ClipSet() = default;
    explicit ClipSet(Node own) : own_(std::move(own)) {}

    /// Null when there is no such clip.
    const Clip* Find(const std::string& name, const std::vector<Node>& files) const;
    std::vector<std::string> Names(const std::vector<Node>& files) const;

private:
    Node own_;
    std::shared_ptr<std::map<std::string, std::unique_ptr<Clip>>> built_ =
        std::make_shared<std::map<std::string, std::unique_ptr<Clip>>>();
};

inline void ReadValue(const Node& node, ClipSet& clips) {
    clips = ClipSet(node);
}

}  // namespace ql
