#pragma once

#include <filesystem>
#include <optional>

#include "platform/core/Action.h"
#include "platform/core/Clock.h"
#include "platform/storage/Profile.h"

namespace ql {

/// The points of a frame at which the platform's own systems work, in order.
enum class Phase {
    Input,      ///< Touches reach widgets.
    Replies,    ///< Outside services answer.
    Clips,      ///< In each fixed step, after the components' steps.
    Triggers,   ///< In each fixed step.
    Particles,  ///< In each fixed step.
    Layout,     ///< After the late updates, drawn or not.

    DrawWidgets,  ///< After the world, and only when the frame is drawn.
};

struct AppOptions {
    std::filesystem::path profile;
    uint64_t seed = 0;
};

/// One run of the game on one profile: the frame loop, and the life of every `Global`. There is one at a time.
class App {
public:
    /// Throws `StorageError` when the profile can't be used.
    App(const Clock& clock, const AppOptions& options);
    App(const App&) = delete;
    ~App();

    /// Calls `action` in that phase of every frame from now on. A system subscribes when its `Global` is made.
    static void Subscribe(Phase phase, Action action);
    /// Asks to end after this frame.
    static void Quit();
    static bool IsQuitting();
    static const std::filesystem::path& ProfileFolder();

    /// Runs one frame at the clock's present time. Drawing needs a GL context, and never changes what happens.
    void Frame(bool draw);
    /// Draws the present state, without time passing.
    void Draw();
    void SetBackground(bool inBackground);

private:
    void FixedStep();
    void FinishFrame();

    Profile profile_;
    bool inBackground_ = false;
};

}  // namespace ql
