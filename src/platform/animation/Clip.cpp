/*
 * Finds clip definitions by name, works out what they inherit and builds each clip once, when it
 * is first asked for. `ClipSet::Find` goes through `Resolve`, which merges a clip with the one it
 * is `like`, and `Build`, which checks the times and reads the tracks and then the events. Two
 * scales of time are in play: events and `strike` are shares of the played length, while keyframes
 * are in track time, and `TrackTime` leads from the first to the second.
 */
#include "platform/animation/Clip.h"

#include <algorithm>

#include "platform/core/Assets.h"
#include "platform/core/Strings.h"

namespace ql {
namespace {

constexpr int kLongestChain = 16;

/// Where definitions are looked for, in order.
using Shelves = std::vector<Node>;

Shelves ShelvesOf(const Node& own, const std::vector<Node>& files) {
    Shelves shelves{own};
    for (const Node& file : files) shelves.push_back(Assets::Load("clips/" + file.Text() + ".yaml", file));
    return shelves;
}

struct Definition {
    Node keys;
    float drawnStrike = 0.5f;
};

/// A clip that is `like` its own name builds on the one of a later shelf.
Definition Resolve(const std::string& name, const Shelves& shelves, size_t first, int depth) {
    for (size_t shelf = first; shelf < shelves.size(); ++shelf) {
        const Node& written = shelves[shelf][name];
        if (!written) continue;
        // A bare name is short for a clip with nothing but `like`.
        const Node keys = written.IsScalar() ? Node::Map({{"like", written}}, written) : written;
        const Node& like = keys["like"];
        if (!like) return {keys, keys["strike"].Or(0.5f)};
        if (depth > kLongestChain) like.Fail("clips are like one another in a circle");
        // Another name is sought from this shelf on, but the clip's own name only from the next,
        // or it would find itself.
        const Definition base = Resolve(like.Text(), shelves, like.Text() == name ? shelf + 1 : shelf, depth + 1);
        if (!base.keys) like.Fail("there is no clip \"" + like.Text() + '"');
        // `drawnStrike` comes up unchanged from the end of the chain, so a clip may set another
        // `strike` and `TrackTime` still knows where the tracks have it.
        return {base.keys.MergedWith(keys), base.drawnStrike};
    }
    return {};
}

/// A loop runs on from its last key into its first; anything else sets out from rest.
template <class T>
Keyframes<T> ReadChannel(const Node& node, bool loops, T rest) {
    Keyframes<T> channel(node, Ease::InOut);
    auto& keys = channel.keys;
    if (!node.IsMap() || keys.empty()) return channel;
    const auto first = keys.front();
    const auto last = keys.back();
    // Keys at 0.2 and 0.7 in a loop get copies of the first at 1.2 and of the last at -0.3, so
    // that `At` has a key on both sides of the times from 0 to 1.
    if (loops) keys.push_back({first.time + 1, first.ease, first.value});
    if (first.time > 0) keys.insert(keys.begin(), {loops ? last.time - 1 : 0, Ease::Linear, loops ? last.value : rest});
    return channel;
}

Clip::Track ReadTrack(const std::string& target, const Node& written, const Node& tracks, bool loops) {
    written.AllowKeys({"at", "turn", "scale", "alpha", "active", "mirror", "shift"});
    const Node& mirror = written["mirror"];
    // A mirrored track takes all but its `shift` from the other target.
    const Node& node = mirror ? tracks.At(mirror.Text()) : written;
    Clip::Track track{.target = target,
                      .at = ReadChannel(node["at"], loops, Vec3(0)),
                      .turn = ReadChannel(node["turn"], loops, Vec3(0)),
                      .scale = ReadChannel(node["scale"], loops, Vec3(1)),
                      .alpha = ReadChannel(node["alpha"], loops, 1.f),
                      .shift = written["shift"].Or(0.f)};
    for (const auto& [time, shown] : node["active"].Entries()) {
        track.active.emplace_back(Node::Scalar(time, shown).As<float>(), shown.As<bool>());
    }
    if (mirror) {
        // A reflection in x: positions flip along x, and turns about y and z change direction
        // while those about x stay.
        for (auto& key : track.at.keys) key.value *= Vec3(-1, 1, 1);
        for (auto& key : track.turn.keys) key.value *= Vec3(1, -1, -1);
    }
    return track;
}

void ReadEvents(const Node& events, Clip& clip) {
    for (const auto& [time, calls] : events.Entries()) {
        for (const Node& call : calls.IsList() ? calls.Items() : std::vector{calls}) {
            // `hit(3)` becomes the handler `hit` with the argument 3; without brackets the
            // argument is absent.
            const std::vector<std::string> pieces = Split(ReplaceAll(call.Text(), ")", ""), '(');
            clip.events.push_back({time == "strike" ? clip.strike : Node::Scalar(time, call).As<float>(), pieces[0],
                                   pieces.size() > 1 ? Node::Scalar(pieces[1], call) : Node::Absent(call)});
        }
    }
    std::ranges::stable_sort(clip.events, {}, &Clip::Event::time);
}

std::unique_ptr<Clip> Build(const std::string& name, const Definition& definition) {
    const Node& keys = definition.keys;
    keys.AllowKeys({"like", "length", "loop", "strike", "tracks", "events"});
    auto clip = std::make_unique<Clip>(Clip{.name = name,
                                            .length = keys.At("length").As<float>(),
                                            .loops = keys["loop"].Or(false),
                                            .drawnStrike = definition.drawnStrike,
                                            .strike = keys["strike"].Or(definition.drawnStrike)});
    // `TrackTime` divides by `strike` and by `1 - strike`, and `Animation::Advance` by the length.
    // The negated form also turns away NaN.
    if (!(clip->length > 0 && clip->strike > 0 && clip->strike < 1)) keys.Fail("these times make no sense");
    for (const auto& [target, track] : keys["tracks"].Entries()) {
        if (track) clip->tracks.push_back(ReadTrack(target, track, keys["tracks"], clip->loops));
    }
    ReadEvents(keys["events"], *clip);
    return clip;
}

}  // namespace

float Clip::TrackTime(float progress) const {
    if (loops) progress -= std::floor(progress);
    // Stretches the parts on both sides of the strike separately: with `drawnStrike` 0.4 and
    // `strike` 0.6, 0.3 gives 0.2, 0.6 gives 0.4 and 0.8 gives 0.7.
    if (progress < strike) return progress / strike * drawnStrike;
    return drawnStrike + (progress - strike) / (1 - strike) * (1 - drawnStrike);
}

const Clip* ClipSet::Find(const std::string& name, const std::vector<Node>& files) const {
    if (const auto known = built_->find(name); known != built_->end()) return known->second.get();
    const Definition definition = Resolve(name, ShelvesOf(own_, files), 0, 0);
    // A missing name is kept as null, so it isn't looked up again. Clips stay at their addresses
    // as the map grows, which `Animation` needs for its bindings.
    return built_->emplace(name, definition.keys ? Build(name, definition) : nullptr).first->second.get();
}

std::vector<std::string> ClipSet::Names(const std::vector<Node>& files) const {
    std::vector<std::string> names;
    for (const Node& shelf : ShelvesOf(own_, files)) {
        for (const auto& [name, definition] : shelf.Entries()) {
            if (!std::ranges::count(names, name)) names.push_back(name);
        }
    }
    return names;
}

}  // namespace ql
