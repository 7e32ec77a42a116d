/*
 * Sets up the globals, runs each frame as a fixed sequence of world, schedule and subscriber
 * steps, and tears the globals down. Subscribers are kept by phase in the global Loop, and Run
 * calls them in the order they subscribed. A frame ends in FinishFrame, which the destructor also
 * uses to clear up before the globals go.
 */
#include "platform/scene/App.h"

#include <fmt/chrono.h>
#include <malloc.h>

#include <fstream>
#include <map>

#include "platform/core/Global.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/device/Input.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Schedule.h"
#include "platform/scene/World.h"
#include "platform/storage/Settings.h"

namespace ql {
namespace {

struct Loop {
    // Sized by DrawWidgets, which has to stay the last Phase, or a later one would index past the
    // end.
    std::array<std::vector<Action>, static_cast<size_t>(Phase::DrawWidgets) + 1> subscribers;
    std::filesystem::path profile;
    bool quitting = false;

    std::vector<Action>& In(Phase phase) { return subscribers[static_cast<size_t>(phase)]; }
};

/// Writes the log stream to the profile, keeping the previous run's file beside it.
class LogFile : public Tracked {
public:
    void Open(const std::filesystem::path& profile) {
        std::error_code ignored;
        // On a first run there is no log to rename, so a failure is ignored.
        std::filesystem::rename(profile / "log.txt", profile / "log.previous.txt", ignored);
        file_.open(profile / "log.txt");
        Log::AddListener(Bind(this, &LogFile::Write));
    }

private:
    void Write(LogLevel level, const std::string& message) {
        constexpr const char* kLevels[] = {"info", "warning", "error", "error"};
        const std::time_t now = std::chrono::system_clock::to_time_t(Time::UtcNow());
        file_ << fmt::format("{:%F %T} {}: {}", fmt::gmtime(now), kLevels[static_cast<int>(level)], message)
              << std::endl;
    }

    std::ofstream file_;
};

/// Left to itself, the allocator learns to put even texture pages on the heap, where they leave holes when they go.
void KeepLargeBlocksOffTheHeap() {
    constexpr int kMegabyte = 1 << 20;
    // Setting a threshold also stops glibc from adjusting it. Blocks of 4 MB or more normally get
    // their own mapping, which goes back to the system when they are freed.
    mallopt(M_MMAP_THRESHOLD, 4 * kMegabyte);
    mallopt(M_TRIM_THRESHOLD, 8 * kMegabyte);
}

void Run(Phase phase) {
    const std::vector<Action>& subscribers = Global<Loop>().In(phase);
    // An action may subscribe another while it runs and make the vector move, so the loop goes by
    // index and calls a copy. Actions added to this phase run in the same pass.
    for (size_t i = 0; i < subscribers.size(); ++i) Guarded(Action(subscribers[i]));
}

}  // namespace

App::App(const Clock& clock, const AppOptions& options) : profile_(options.profile) {
    KeepLargeBlocksOffTheHeap();
    Time::Use(clock);
    Random::Play() = Random(options.seed);
    Random::Looks() = Random(~options.seed);
    Global<Loop>().profile = profile_.Folder();
    Global<LogFile>().Open(profile_.Folder());
    try {
        Settings::Open(profile_.Folder() / "settings.db");
    } catch (...) {
        // A constructor that throws gets no destructor call, so the globals are reset here.
        ResetGlobals();
        throw;
    }
}

App::~App() {
    Quit();
    Global<World>().Quit();
    FinishFrame();
    ResetGlobals();
}

void App::Subscribe(Phase phase, Action action) {
    Global<Loop>().In(phase).push_back(std::move(action));
}

void App::Quit() {
    Global<Loop>().quitting = true;
}

bool App::IsQuitting() {
    return Global<Loop>().quitting;
}

const std::filesystem::path& App::ProfileFolder() {
    return Global<Loop>().profile;
}

// Fixed steps run as often as BeginStep allows, perhaps not at all. Without `draw` the frame still
// does everything else, the end-of-frame routines included.
void App::Frame(bool draw) {
    World& world = Global<World>();
    Schedule& schedule = Global<Schedule>();

    world.ApplySceneChanges();
    Time::BeginFrame();
    Input::BeginFrame();
    world.RunStarts();
    Run(Phase::Input);
    Run(Phase::Replies);
    while (Time::BeginStep()) FixedStep();
    world.RunUpdates();
    schedule.RunDueCalls();
    schedule.ResumeRoutines(Schedule::Moment::Frame);
    world.RunLateUpdates();
    world.RunStarts();
    Run(Phase::Layout);
    if (draw) Draw();
    schedule.ResumeRoutines(Schedule::Moment::EndOfFrame);
    FinishFrame();
}

void App::FixedStep() {
    Global<World>().RunFixedSteps();
    Run(Phase::Clips);
    Run(Phase::Triggers);
    Run(Phase::Particles);
    Global<Schedule>().ResumeRoutines(Schedule::Moment::FixedStep);
    Time::EndStep();
}

void App::FinishFrame() {
    Global<World>().DestroyDoomed();
    Global<Schedule>().Sweep();
    Global<World>().FreeBuried();
    Guarded(Settings::Commit);
}

void App::Draw() {
    Guarded([] { Renderer::Current().DrawWorld(); });
    Run(Phase::DrawWidgets);
}

void App::SetBackground(bool inBackground) {
    // The exchange returns the old state, so a repeated call with the same value notifies no one.
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (inBackground) Input::CancelTouch();
    Global<World>().NotifyBackground(inBackground);
}

}  // namespace ql
