#pragma once

#include <string>

#include "platform/core/Action.h"
#include "platform/core/Math.h"

namespace ql {

/// What the game may know of the machine that it runs on. The window, or the workbench, keeps it up to date.
struct Device {
    static Device& Current();
    static std::string AppVersion();
    static std::string AppIdentifier();

    /// In pixels.
    Vec2 screenSize{540, 960};
    /// Pixels that a notch or a system bar takes.
    float unsafeTop = 0;
    float unsafeBottom = 0;
    /// The system's language, by its English name: "Korean", "ChineseTraditional", "French".
    std::string language = "English";
    /// Whether the debug panel can be reached.
    bool debug = false;
    /// Set by an input field while it takes typing.
    bool wantsText = false;
    /// Shows a link, or a "file://" document, outside the game.
    Callback<const std::string&> OpenUrl;

    /// In pixels, from the bottom left corner.
    Rect SafeArea() const { return {{0, unsafeBottom}, {screenSize.x, screenSize.y - unsafeTop}}; }
};

}  // namespace ql
