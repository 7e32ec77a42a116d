/*
 * Keeps two sets of events: `Post` and its kin fill the next one, while the readers see the
 * current one. `BeginFrame` turns the next into the current, so what is posted during a frame is
 * seen only in the following one, and the lists that listeners walk through don't grow under them.
 */
#include "platform/device/Input.h"

#include <utility>

#include "platform/core/Global.h"

namespace ql::Input {
namespace {

struct Events {
    std::vector<TouchEvent> touches;
    std::vector<TextEvent> typing;
    bool backKey = false;
    /// The finger after these events.
    bool touching = false;
    Vec2 position;
};

struct Queues {
    Events current;
    Events next;
};

Events& Current() {
    return Global<Queues>().current;
}

Events& Next() {
    return Global<Queues>().next;
}

}  // namespace

const std::vector<TouchEvent>& Touches() {
    return Current().touches;
}
const std::vector<TextEvent>& Typing() {
    return Current().typing;
}
bool TakeBackKey() {
    return std::exchange(Current().backKey, false);
}

bool BackKeyPressed() {
    return Current().backKey;
}
bool IsTouching() {
    return Current().touching;
}

void Post(const TouchEvent& event) {
    using enum TouchEvent::Kind;
    Events& next = Next();
    // The wheel turns with or without a finger down, so it skips the order of touches.
    if (event.kind != Wheel) {
        // Listeners can count on a down, any number of moves, then one up or cancel.
        if ((event.kind == Down) == next.touching) return;
        next.touching = event.kind == Down || event.kind == Move;
        next.position = event.position;
    }
    next.touches.push_back(event);
}

void Post(const TextEvent& event) {
    Next().typing.push_back(event);
}

void PostBackKey() {
    Next().backKey = true;
}

void CancelTouch() {
    // Without a touch in progress, `Post` drops this, so it can be called at any time.
    Post(TouchEvent{TouchEvent::Kind::Cancel, Next().position});
}

void BeginFrame() {
    // Only the finger's state carries over. If `touching` were lost here, `Post` would drop the
    // moves and the up of a touch that lasts longer than a frame.
    Global<Queues>().current = std::exchange(Next(), {.touching = Next().touching, .position = Next().position});
}

}  // namespace ql::Input
