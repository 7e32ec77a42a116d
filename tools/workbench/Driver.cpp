/*
 * Runs the game in this process on a virtual clock, and plays the player's part by posting input
 * events and reading the screen back. Start builds the app and what hangs on it, Stop takes it
 * down, and Restart does both while the profile, the clock, the window and the logged errors live
 * on. Waiting, tapping and dragging all come down to Frame, so game time passes only as callers
 * ask for it. Points are measured from the top left corner and are flipped by ToDevice when they
 * are posted.
 */
#include "workbench/Driver.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "framework/Launch.h"
#include "local/LocalServices.h"
#include "platform/core/Strings.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/device/Window.h"
#include "platform/ui/Screen.h"
#include "platform/ui/controls/Button.h"
#include "platform/ui/layout/ScrollView.h"
#include "platform/ui/text/Markup.h"
#include "platform/ui/widgets/Label.h"
#include "platform/ui/widgets/Root.h"
#include "server/eScene.h"
#include "workbench/Recorder.h"

namespace ql {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;

/// Fixed, so that the same seed and touches give the same run on any day.
constexpr DateTime kFirstMoment = sys_days(2027y / January / 4) + 9h;
// Comes to three frames between the finger's down and its up.
constexpr double kTapSeconds = 0.05;
constexpr double kFadeInSeconds = 1.5;

fs::path MakeTemporaryFolder() {
    // mkdtemp replaces the six X's in place, so it needs a writable string, and returns null when
    // it fails.
    std::string pattern = fs::temp_directory_path() / "quiverlight-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary profile");
    return pattern;
}

int FramesIn(double seconds) {
    // Rounds to the nearest frame: 0.05 s gives 3, and less than half a frame gives 0.
    return std::lround(seconds / Driver::kFrameSeconds);
}

}  // namespace

// The error code keeps the destructor from throwing. A profile that the caller named never gets
// into `path`, so it stays on disk.
Driver::TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    if (!path.empty()) fs::remove_all(path, ignored);
}

Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(kFirstMoment) {
    // Both take the new path: the options, so that a restart finds the same profile, and the
    // temporary folder, so that it is removed at the end.
    if (options_.profile.empty()) options_.profile = temporary_.path = MakeTemporaryFolder();
    Start();
}

Driver::~Driver() {
    Stop();
}

void Driver::Start() {
    // With seed 1 the first start gets 1 and the next gets 2, so a restart has a seed of its own,
    // yet the same one whenever the session is repeated.
    app_.emplace(clock_, AppOptions{.profile = options_.profile, .seed = options_.seed + starts_++});
    Log::AddListener(Bind(this, &Driver::OnLog));
    Device::Current() = {.screenSize = options_.size,
                         .unsafeTop = options_.notch,
                         .language = options_.language,
                         .OpenUrl = Bind(this, &Driver::OnOpenUrl)};
    // Leaves an empty path behind, so that a restart doesn't record over the first file.
    if (!options_.recording.empty()) recorder_ = std::make_unique<Recorder>(std::exchange(options_.recording, {}));
    LocalServices::Install();
    // Needs the services installed just above, and comes before the launch so that the game finds
    // the finished account. The option is used up, so a restart keeps what has happened to the
    // account since.
    if (const auto kind = std::exchange(options_.account, std::nullopt)) {
        LocalServices::Current().backEnd.EditAccount([&kind](Account& account) { Furnish(account, *kind); });
    }
    if (options_.launch) LaunchGame();
}

void Driver::Stop() {
    // The recorder's destructor still calls the mixer, so it goes while the app is there.
    recorder_.reset();
    app_.reset();
}

void Driver::Restart(double secondsClosed) {
    Stop();
    Skip(secondsClosed);
    Start();
}

void Driver::SignIn() {
    const auto pastTitle = [] { return !Scenes::Current().empty() && Scenes::Current() != EnumName(eScene::Splash); };
    if (!WaitUntil(pastTitle)) throw std::runtime_error("the game didn't get past its title");
    Wait(kFadeInSeconds);
}

void Driver::Frame() {
    // Once the game is quitting the clock stands still: Wait falls through at once, and WaitUntil
    // counts down without running anything.
    if (App::IsQuitting()) return;
    clock_.Advance(kFrameSeconds);
    if (options_.drawEveryFrame) Screen().BeginFrame();
    app_->Frame(options_.drawEveryFrame);
    if (options_.drawEveryFrame) Screen().Finish();
    // Takes as much sound as the clock has moved, which lets the card play on by the same amount.
    if (recorder_) recorder_->Take(kFrameSeconds);
}

void Driver::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Frame();
}

bool Driver::WaitUntil(const std::function<bool()>& done, double seconds) {
    // Asks before the first frame and again after the last, so a condition that already holds
    // costs no time, and 0 seconds still gets one check.
    for (int frames = FramesIn(seconds); !done(); --frames) {
        if (frames == 0) return false;
        Frame();
    }
    return true;
}

void Driver::Press(Vec2 point) {
    // The point is kept as the caller gave it, for Release to lift the finger in the same place.
    Input::Post(TouchEvent{TouchEvent::Kind::Down, ToDevice(finger_ = point)});
}

void Driver::MoveTo(Vec2 point) {
    Input::Post(TouchEvent{TouchEvent::Kind::Move, ToDevice(finger_ = point)});
}

void Driver::Release() {
    Input::Post(TouchEvent{TouchEvent::Kind::Up, ToDevice(finger_)});
}

void Driver::TapAt(Vec2 point) {
    Press(point);
    Wait(kTapSeconds);
    Release();
    // Delivers the release, so that the game has seen the whole tap on return.
    Frame();
}

void Driver::Tap(const std::string& name) {
    const std::optional<ButtonOnScreen> button = FindButton(name);
    if (!button) throw std::invalid_argument("no button \"" + name + "\" is within reach");
    TapAt(button->point);
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
    Press(from);
    Frame();
    // At least one step, so that a drag of 0 seconds still reaches `to`; 0.5 s makes 30 steps.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Lerp(from, to, static_cast<float>(frame) / frames));
        Frame();
    }
    Release();
    Frame();
}

Vec2 Driver::PointOf(const Object& widget) const {
    const Vec2 units = widget.GetInParents<Root>()->Owner().PointToLocal(widget.Position());
    // The root's origin is taken as the middle of the screen, with y upward. At 540 by 960, a
    // widget at the origin comes out at 270, 480.
    return Vec2(options_.size) / 2.0f + Vec2(units.x, -units.y) * Root::PixelsPerUnit();
}

Vec2 Driver::ScrollTo(const Object& target) {
    constexpr int kMostDrags = 40;
    const Ref<ScrollView> list = target.GetInParents<ScrollView>();
    const Vec2 middle = PointOf(list->Owner());
    // A little under half the list's height: a list of 400 pixels gives 180 to either side of its
    // middle, which also keeps the finger inside the list.
    const float reach = list->Owner().Get<Widget>()->Height() * Root::PixelsPerUnit() * 0.45f;
    const auto overshoot = [&] { return PointOf(target).y - middle.y; };
    for (int drags = 0; std::abs(overshoot()) > reach; ++drags) {
        if (drags == kMostDrags) throw std::runtime_error(target.Path() + " can't be scrolled into view");
        // The finger travels twice `half`, the whole overshoot if reach allows. With a reach of
        // 180 and an overshoot of 500, it moves 360 and leaves about 140, which is near enough.
        const Vec2 half(0, glm::clamp(overshoot() / 2, -reach, reach));
        Press(middle + half);
        Frame();
        MoveTo(middle - half);
        // A finger that rests before it lifts leaves the list where it is.
        Wait(0.3);
        Release();
        Frame();
        // The next overshoot is measured from the target's position, so the list has to stand
        // still first.
        WaitUntil([list] { return !list->IsMoving(); });
    }
    return PointOf(target);
}

void Driver::Back() {
    Input::PostBackKey();
    Frame();
}

void Driver::Type(const std::string& text) {
    Input::Post(TextEvent{TextEvent::Kind::Insert, text});
    Frame();
}

std::vector<std::string> Driver::Texts() const {
    std::vector<std::string> texts;
    for (const Ref<Label> label : Screen::Current().Labels()) texts.push_back(WithoutTags(label->Text()));
    return texts;
}

bool Driver::Shows(std::string_view partOfText) const {
    return std::ranges::any_of(Texts(), [&](const std::string& text) { return text.find(partOfText) != text.npos; });
}

std::vector<std::string> Driver::TextFaults() const {
    std::vector<std::string> faults;
    for (const Ref<Label> label : Screen::Current().Labels()) {
        // One fault for each label: a missing glyph hides an overflow.
        const char* fault = label->LacksGlyph() ? "lacks a glyph" : label->Overflows() ? "overflows" : nullptr;
        if (fault) faults.push_back(fmt::format("{} {}: {}", label->Owner().Path(), fault, label->Text()));
    }
    return faults;
}

std::vector<ButtonOnScreen> Driver::Buttons() const {
    std::vector<ButtonOnScreen> buttons;
    for (const auto& [button, point] : Screen::Current().Buttons()) {
        const Ref<Label> label = button->Owner().GetInChildren<Label>();
        // The caption comes from a label below the button and is empty without one. ToDevice
        // undoes itself, so here it turns the screen's point back into one from the top left.
        buttons.push_back({ReplaceAll(button->Owner().Path(), "(Clone)", ""), label ? WithoutTags(label->Text()) : "",
                           ToDevice(point), button->IsUsable()});
    }
    return buttons;
}

std::optional<ButtonOnScreen> Driver::FindButton(const std::string& name) const {
    const std::vector<ButtonOnScreen> buttons = Buttons();
    for (const ButtonOnScreen& button : buttons | std::views::reverse) {
        // The slash before both sides makes whole parts of the path match: "Close" finds
        // "Body/Close" but not "Body/AutoClose". Going backwards meets the topmost button first.
        if (("/" + button.path).ends_with("/" + name) || button.caption == name) return button;
    }
    return std::nullopt;
}

Window& Driver::Screen() {
    // Made on first use, so a session that draws nothing opens no window. Stop leaves it alone, so
    // it serves after a restart too.
    if (!window_) {
        window_ = std::make_unique<Window>(
            Window::Options{.size = options_.size, .offscreen = true, .keepsPace = options_.keepsPace});
    }
    return *window_;
}

Image Driver::Capture() {
    Screen().BeginFrame();
    app_->Draw();
    return Screen().Capture();
}

void Driver::OnLog(LogLevel level, const std::string& message) {
    if (level < LogLevel::Error) return;
    // An error in a per-frame hook would otherwise scroll everything else away.
    if (!std::ranges::count(errors_, message)) fmt::print(stderr, "error: {}\n", message);
    // Repeats are kept although they weren't printed, so the size counts every occurrence.
    errors_.push_back(message);
}

}  // namespace ql

#ifdef __SANITIZE_ADDRESS__
/// Fontconfig keeps a little memory for good.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig";
}

/// The GL driver stays loaded, or what it still holds would look leaked.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
