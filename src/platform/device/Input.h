#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace ql {

/// Something that the one finger, or the mouse standing in for it, did.
struct TouchEvent {
    enum class Kind { Down, Move, Up, Cancel, Wheel };

    Kind kind;
    /// In pixels, from the bottom left corner.
    Vec2 position;
    /// Notches, positive away from the player.
    float wheel = 0;
};

/// Typing, while an input field has asked for it.
struct TextEvent {
    /// `Compose` carries the input method's unfinished text, which replaces the last such.
    enum class Kind { Insert, Compose, Backspace, Submit };

    Kind kind;
    std::string text;
};

/// What the player did in this frame. The window, or the workbench, posts events for the next one.
namespace Input {

const std::vector<TouchEvent>& Touches();
const std::vector<TextEvent>& Typing();
bool BackKeyPressed();
/// The same, and hides the press from whoever looks later in this frame.
bool TakeBackKey();
bool IsTouching();

void Post(const TouchEvent& event);
void Post(const TextEvent& event);
void PostBackKey();
/// Ends a touch in progress without a click.
void CancelTouch();
void BeginFrame();

}  // namespace Input
}  // namespace ql
