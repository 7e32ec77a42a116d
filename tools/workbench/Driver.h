#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/device/Image.h"
#include "platform/scene/App.h"
#include "workbench/Accounts.h"

namespace ql {

class Object;
class Recorder;
class Window;

struct DriverOptions {
    /// Empty for a fresh temporary one.
    std::filesystem::path profile;
    uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    /// Pixels that a notch takes from the top of the screen.
    float notch = 0;
    /// The system's language.
    std::string language = "English";
    /// Off, the platform runs with an empty scene, for the caller to fill.
    bool launch = true;
    /// Off, only the frames that are captured get drawn.
    bool drawEveryFrame = false;
    /// As the real window does. Off, no picture depends on how fast the machine is.
    bool keepsPace = false;
    /// What the account is made into before the first start; none leaves it as it is.
    std::optional<AccountKind> account;
    /// A WAV file for all that is heard until the first restart; none runs silent.
    std::filesystem::path recording;
};

struct ButtonOnScreen {
    /// Without the "(Clone)" marks.
    std::string path;
    std::string caption;
    Vec2 point;
    bool usable = true;
};

/// Runs the real game, with the real local services, on a virtual clock, and acts on it as a player would.
/// Points are in pixels from the top left corner, as in a screenshot.
class Driver : public Tracked {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Driver(DriverOptions options = {});
    ~Driver() override;

    /// Ends the game, lets time pass, and starts it again on the same profile.
    void Restart(double secondsClosed = 0);

    /// Runs until the title has given way to the lobby or the first run, and that has faded in. Throws if it never
    /// does.
    void SignIn();

    /// Switches `drawEveryFrame`.
    void SetDrawing(bool on) { options_.drawEveryFrame = on; }
    void Frame();
    void Wait(double seconds);
    /// False when `done` still doesn't hold after that long.
    bool WaitUntil(const std::function<bool()>& done, double seconds = 30);
    /// Moves the clock on without running frames, as when the device sleeps.
    void Skip(double seconds) { clock_.Advance(seconds); }

    // These three only post the event; it arrives with the next frame.
    void Press(Vec2 point);
    void MoveTo(Vec2 point);
    void Release();

    void TapAt(Vec2 point);
    /// Taps the topmost reachable button with that name, end of path ("Body/Close") or caption; throws without one.
    void Tap(const std::string& name);
    bool CanTap(const std::string& name) const { return FindButton(name).has_value(); }
    void Drag(Vec2 from, Vec2 to, double seconds);
    /// Drags the list that holds the widget until that is well inside it, and gives its point; throws when it can't.
    Vec2 ScrollTo(const Object& target);
    void Back();
    void Type(const std::string& text);
    void SetBackground(bool inBackground) { app_->SetBackground(inBackground); }

    /// What the labels on the screen say, back to front, without their tags.
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view partOfText) const;
    /// The labels on the screen that overflow or lack a glyph, one line for each.
    std::vector<std::string> TextFaults() const;
    /// The buttons that a finger can reach, back to front.
    std::vector<ButtonOnScreen> Buttons() const;

    /// Draws the present state.
    Image Capture();
    Window& Screen();

    const DriverOptions& Options() const { return options_; }
    /// What was logged at error level so far; each was also printed.
    std::vector<std::string>& Errors() { return errors_; }
    const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

private:
    /// Removes a temporary profile once everything else is gone.
    struct TemporaryFolder {
        std::filesystem::path path;
        ~TemporaryFolder();
    };

    std::optional<ButtonOnScreen> FindButton(const std::string& name) const;
    void Start();
    void Stop();
    Vec2 ToDevice(Vec2 point) const { return {point.x, options_.size.y - point.y}; }
    Vec2 PointOf(const Object& widget) const;
    void OnLog(LogLevel level, const std::string& message);
    void OnOpenUrl(const std::string& url) { openedUrls_.push_back(url); }

    DriverOptions options_;
    TemporaryFolder temporary_;
    VirtualClock clock_;
    std::vector<std::string> errors_;
    std::vector<std::string> openedUrls_;
    Vec2 finger_;
    int starts_ = 0;
    std::unique_ptr<Window> window_;
    std::optional<App> app_;
    std::unique_ptr<Recorder> recorder_;
};

}  // namespace ql
