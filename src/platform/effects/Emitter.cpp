/*
 * Reads emitters from their descriptions: `like` is worked in first, then the fields are read, and
 * then count and life are checked. The finished list is constant and shared.
 */
#include "platform/effects/Emitter.h"

#include "platform/core/Assets.h"
#include "platform/core/Random.h"

namespace ql {
namespace {

// Ends a circle of `like`s, which would otherwise recurse for ever.
constexpr int kDeepestLike = 8;

/// The description laid over the one that it is `like`. Each key replaces the other's whole, so curves don't mix.
Node WithLikeWorkedIn(const Node& description, int depth = 0) {
    const Node& like = description["like"];
    if (!like) return description;
    const Node base = Assets::Load("effects/emitters.yaml", like)[like.Text()];
    if (!base) like.Fail("there is no emitter called \"" + like.Text() + "\"");
    if (depth > kDeepestLike) like.Fail("this emitter is like itself");
    // The base has its own `like` worked in first, so the nearest description wins: if A is like B
    // and B like C, a key in A beats B's, which beats C's.
    std::vector<Node::Entry> entries = WithLikeWorkedIn(base, depth + 1).Entries();
    for (const Node::Entry& entry : description.Entries()) {
        // A key without a value doesn't count, and the base's value stays.
        if (entry.first == "like" || !entry.second) continue;
        std::erase_if(entries, [&entry](const Node::Entry& old) { return old.first == entry.first; });
        entries.push_back(entry);
    }
    return Node::Map(std::move(entries), description);
}

}  // namespace

float Span::Draw(Random& random) const {
    // A span of one value takes nothing from `random`, so it doesn't shift the numbers that others
    // draw.
    return min == max ? min : random.Between(min, max);
}

void ReadValue(const Node& node, Span& span) {
    const auto ends = node.As<Vec2>();
    span = {ends.x, ends.y};
}

void ReadValue(const Node& node, LayerList& layers) {
    // Cleared first, so the layers read replace earlier ones and don't add to them.
    layers = {};
    for (const Node& layer : node.Items()) layers.mask |= Layers::Bit(Layers::Read(layer));
}

void Emitter::Describe(Members& members) {
    look.Describe(members);
    QL_FIELDS(count, every, rate, perUnit, delay, duration, life);
    QL_FIELDS(at, box, axis, radius, spokes, speed, spread, outward, swirl, drag, gravity, follows);
    QL_FIELDS(facing, colors, fadeTo, size, stretch, turn, spin, hits, stoppedBy, reach);
}

void FieldTraits<Emitters>::Read(Emitters& field, const Node& node, Object& owner) {
    std::vector<Emitter> emitters;
    // A single emitter may stand without a list around it.
    for (const Node& item : node.IsList() ? node.Items() : std::vector{node}) {
        FieldTraits<Emitter>::Read(emitters.emplace_back(), WithLikeWorkedIn(item), owner);
        if (emitters.back().count < 0) item.Fail("a count can't be below 0");
        // The lower end is the one checked, so in a span from low to high no draw can give a life
        // of 0.
        if (emitters.back().life.min <= 0) item.Fail("a particle's life must be above 0");
    }
    // Copies of the field share this one list, so it must not change after this.
    field = std::make_shared<const std::vector<Emitter>>(std::move(emitters));
}

}  // namespace ql
