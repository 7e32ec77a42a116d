/*
 * Starts the program: reads the command line, sets up window, app, sound and local services,
 * launches the game and runs frames until it quits. An exception on the way is printed and turned
 * into exit code 1.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>
#include <thread>

#include "framework/Launch.h"
#include "local/LocalServices.h"
#include "platform/audio/SoundCard.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Window.h"
#include "platform/scene/App.h"

namespace ql {
namespace {

struct Options {
    std::filesystem::path profile;
    bool debug = false;
    bool noTerminal = false;
};

void PrintErrors(LogLevel level, const std::string& message) {
    if (level >= LogLevel::Error) fmt::print(stderr, "quiverlight: {}\n", message);
}

/// Some motion is tuned per frame, so there are never more than sixty a second.
void RunFrames(App& app, Window& window) {
    using Steady = std::chrono::steady_clock;
    constexpr auto kFrame = std::chrono::nanoseconds(1'000'000'000 / 60);
    // A late frame moves the schedule to now instead of leaving a backlog. After a frame of 50 ms
    // the next starts at once, and no burst follows to catch up.
    for (auto due = Steady::now(); !App::IsQuitting(); due = std::max(due + kFrame, Steady::now())) {
        std::this_thread::sleep_until(due);
        window.Poll(app);
        window.BeginFrame();
        app.Frame(true);
        window.Present();
    }
}

void Play(const Options& options) {
    // Declared before the app, so the window is destroyed after it.
    Window window({});
    const SystemClock clock;
    // Without --profile the default folder is used.
    App app(clock, {.profile = options.profile.empty() ? Profile::DefaultFolder() : options.profile,
                    .seed = std::random_device()()});
    Log::AddListener(&PrintErrors);
    Device::Current() = {.language = SystemLanguage(), .debug = options.debug, .OpenUrl = &OpenInBrowser};
    Mixer::Current().SetOutput(SoundCard::Open());
    LocalServices::Install();
    LaunchGame();
    RunFrames(app, window);
}

}  // namespace
}  // namespace ql

int main(int argc, char** argv) {
    ql::Options options;
    CLI::App command("Quiverlight, a one-finger action game");
    command.add_option("--profile", options.profile, "The folder of the player's files");
    command.add_flag("--debug", options.debug, "Make the debug panel reachable");
    command.add_flag("--no-terminal", options.noTerminal, "Also show a failure to start in a message box");
    // This macro returns from main by itself, for --help as well as for a bad option.
    CLI11_PARSE(command, argc, argv);
    try {
        ql::Play(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "quiverlight: {}\n", error.what());
        // The box is shown in addition to the text on stderr.
        if (options.noTerminal) ql::ShowFailureBox(error.what());
        return 1;
    }
}
