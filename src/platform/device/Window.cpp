/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into `Input` posts, and
 * frames the drawing. A frame goes from `BeginFrame` through the drawing to either `Present` or
 * `Finish`, and both of these resolve the smoothed picture and then let `Pace` judge the time
 * taken. `Pace` decides whether the next `BeginFrame` draws through the `Multisampler`. The free
 * functions at the end ask the desktop for the language, a failure box or a browser.
 */
#include "platform/device/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <map>
#include <stdexcept>

#include "platform/core/Assets.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/device/Input.h"
#include "platform/render/gl/Multisampler.h"
#include "platform/scene/App.h"

namespace ql {
namespace {

/// Height over width, from the squattest phone to the tallest.
constexpr float kLeastAspect = 16.f / 9;
constexpr float kMostAspect = 21.f / 9;
constexpr int kTallestWindow = 1280;
constexpr float kShareOfDesktop = 0.9f;

// Takes SDL's error text before shutting video down, which could replace it. The shutdown has to
// happen here, because a constructor that throws never gets its destructor run.
[[noreturn]] void Fail(const std::string& problem) {
    const std::string message = problem + " (" + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(message);
}

void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load(Assets::Locate("icon.svg").c_str());
    // A missing icon is no failure: the window keeps the default one, and freeing null does
    // nothing.
    if (icon) SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// Needs a current context, since `glGetString` gives null without one.
bool DrawsInSoftware() {
    return std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}

glm::ivec2 SizeForDesktop() {
    // Stands if SDL can't tell the bounds.
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Rounded down to a multiple of 16, so the width comes out whole at 9 to 16. A usable height
    // of 1080 gives 972, then 960, and a window of 540 x 960.
    const int height = std::min<int>(desktop.h * kShareOfDesktop, kTallestWindow) / 16 * 16;
    return {height / 16 * 9, height};
}

}  // namespace

// The hints come before `SDL_InitSubSystem`, which picks the video driver by them.
Window::Window(const Options& options) : keepsPace_(options.keepsPace) {
    // This priority wins even over a driver named in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // The click that brings the window back from the background is also meant for the button under it.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Offscreen, an interrupt from the terminal ends the process at once. With a window, SDL turns
    // it into a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.offscreen ? "1" : "0");
    // Wayland can't work without this folder, and its library would say so on the terminal.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
    // Finding no display, SDL falls back to drawing where nobody can see it.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver that was asked for by a hint or by the environment is accepted, even if it shows
    // nothing.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // `Fail` puts this text in its brackets.
        SDL_SetError("DISPLAY and WAYLAND_DISPLAY lead nowhere");
        Fail("there is no display to open a window on");
    }
    Open(options);
    if (!options.offscreen) {
        SDL_SetWindowMinimumSize(window_, 180, 320);
        SetIcon(window_);
    }
    // Swapping doesn't wait for the display, so the wait doesn't count in the time that `Pace`
    // measures.
    SDL_GL_SetSwapInterval(0);
    // SDL may begin with text input on. From here on, `Poll` switches it by `Device::wantsText`.
    SDL_StopTextInput();
}

void Window::Open(const Options& options) {
    const glm::ivec2 size = options.size ? *options.size : SizeForDesktop();
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // Reading an offscreen surface back gives only the first of its samples, so there the `Multisampler` does the work.
    for (const int samples : {options.offscreen ? 0 : 4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        // The samples belong to the window's pixel format, so each try needs a new window and not
        // just a new context.
        window_ = SDL_CreateWindow("Quiverlight", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (window_ && (context_ = SDL_GL_CreateContext(window_))) {
            // In software it is left to the `Multisampler` too, which can be switched off.
            if (samples == 0 || !DrawsInSoftware()) return;
            SDL_GL_DeleteContext(context_);
        }
        if (window_) SDL_DestroyWindow(window_);
    }
    Fail("this machine has no OpenGL ES 3");
}

Window::~Window() {
    // Its GL objects must go while the context still exists. Left to the member's own destruction,
    // they would go after it.
    multisampler_.reset();
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Poll(App& app) {
    Device& device = Device::Current();
    // Acts only on a change, as this runs at every poll.
    if (device.wantsText != SDL_IsTextInputActive()) device.wantsText ? SDL_StartTextInput() : SDL_StopTextInput();
    for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, app);
    // Measured after the events, so a resize among them already counts.
    device.screenSize = PixelSize();
}

// SDL reports the first finger as the mouse too, so one road serves both.
void Window::Handle(const SDL_Event& event, App& app) {
    using enum TouchEvent::Kind;
    switch (event.type) {
        case SDL_QUIT: return App::Quit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            // Other buttons were turned away above, so only the left one acts as the finger.
            return Input::Post(TouchEvent{event.button.state ? Down : Up, ToPixels(event.button.x, event.button.y)});
        // Hovering sends these too, and `Input::Post` drops them while no finger is down.
        case SDL_MOUSEMOTION: return Input::Post(TouchEvent{Move, ToPixels(event.motion.x, event.motion.y)});
        case SDL_MOUSEWHEEL:
            return Input::Post(
                TouchEvent{Wheel, ToPixels(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_KEYDOWN: return HandleKey(event);
        case SDL_TEXTINPUT: return Input::Post(TextEvent{TextEvent::Kind::Insert, event.text.text});
        case SDL_TEXTEDITING: return Input::Post(TextEvent{TextEvent::Kind::Compose, event.edit.text});
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) app.SetBackground(true);
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) app.SetBackground(false);
            if (event.window.event == SDL_WINDOWEVENT_RESIZED) KeepProportions();
            return;
    }
}

void Window::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // A held key counts as one press here. Backspace below does repeat, so holding it goes on
    // deleting.
    if ((key == SDLK_ESCAPE || key == SDLK_AC_BACK) && !event.key.repeat) Input::PostBackKey();
    if (key == SDLK_BACKSPACE) Input::Post(TextEvent{TextEvent::Kind::Backspace});
    if (key == SDLK_RETURN || key == SDLK_KP_ENTER) Input::Post(TextEvent{TextEvent::Kind::Submit});
}

// Keeps the height and brings the width into range. At a height of 960 the width may be 412 to
// 540, so 800 becomes 540. A width that fits returns early, so the correction doesn't set off
// another.
void Window::KeepProportions() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    const int fitting = std::clamp<int>(width, std::ceil(height / kMostAspect), std::round(height / kLeastAspect));
    if (fitting == width) return;
    // A maximized window wouldn't take the new size.
    SDL_RestoreWindow(window_);
    SDL_SetWindowSize(window_, fitting, height);
}

// At least 1 each way, so nobody makes an empty render target or divides by 0.
glm::ivec2 Window::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
    return glm::max(size, 1);
}

// Turns SDL's points, counted from the top left, into pixels from the bottom left, aiming at the
// middle of a point. With 960 points and 1920 pixels of height, y = 0 becomes 959.5 * 2 = 1919.
Vec2 Window::ToPixels(int x, int y) const {
    glm::ivec2 points;
    SDL_GetWindowSize(window_, &points.x, &points.y);
    return Vec2(x + 0.5f, points.y - y - 0.5f) * Vec2(PixelSize()) / Vec2(glm::max(points, 1));
}

void Window::BeginFrame() {
    frameBegan_ = std::chrono::steady_clock::now();
    if (gl::Multisampler::IsNeeded() && smoothsEdges_) {
        // Made when first needed, and again whenever the window's size in pixels has changed.
        if (!multisampler_ || multisampler_->Size() != PixelSize()) {
            multisampler_ = std::make_unique<gl::Multisampler>(PixelSize());
        }
        multisampler_->Bind();
    }
    glViewport(0, 0, PixelSize().x, PixelSize().y);
    // A scissor left on from the last frame would cut off the clearing and drawing of this one.
    glDisable(GL_SCISSOR_TEST);
}

// `smoothsEdges_` changes only in `Pace`, after this has run, so a frame ends on the same terms on
// which it began.
void Window::Resolve() {
    if (multisampler_ && smoothsEdges_) multisampler_->Resolve();
}

void Window::Present() {
    Resolve();
    SDL_GL_SwapWindow(window_);
    Pace();
}

void Window::Finish() {
    Resolve();
    // Without the wait, `Pace` would measure only how long it took to hand the commands over.
    glFinish();
    Pace();
}

// Smooth edges nearly double a frame's cost in software, and sixty frames a second matter more.
void Window::Pace() {
    constexpr float kTooSlow = 16.5f;
    // Low enough for it to stay under the limit once they are back.
    constexpr float kAmple = 8.5f;
    const std::chrono::duration<float, std::milli> taken = std::chrono::steady_clock::now() - frameBegan_;
    // A running mean, in which one frame weighs a twentieth. The cap keeps a single hitch from
    // deciding: at 8 ms, a frame of 500 ms counts as 33 and lifts the mean to 9.25.
    usualMilliseconds_ = Lerp(usualMilliseconds_, std::min(taken.count(), 2 * kTooSlow), 0.05f);
    // Between the two limits nothing changes, which keeps the edges from flickering on and off.
    // The mean starts at 0, so they begin smooth.
    if (keepsPace_ && usualMilliseconds_ > kTooSlow) smoothsEdges_ = false;
    if (usualMilliseconds_ < kAmple) smoothsEdges_ = true;
}

// Call it before `Present`, since a swap leaves the contents of the back buffer undefined.
Image Window::Capture() {
    Image image(PixelSize().x, PixelSize().y);
    Resolve();
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.bytes.data());
    // GL gives the bottom row first and `Image` wants the top one, so the rows trade places. With
    // an odd height the middle one stays.
    for (int row = 0; row < image.height / 2; ++row) {
        std::swap_ranges(image.Pixel(0, row), image.Pixel(0, row + 1), image.Pixel(0, image.height - 1 - row));
    }
    return image;
}

std::string SystemLanguage() {
    // SDL returns the whole list as one block, most preferred first, so one `SDL_free` releases it
    // all.
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locale(SDL_GetPreferredLocales(), &SDL_free);
    if (!locale || !locale->language) return "English";
    const std::string code = locale->language;
    const std::string country = locale->country ? locale->country : "";
    // Chinese is told apart by country, so "zh" without one gives "Chinese".
    if (code == "zh") return country == "TW" || country == "HK" || country == "MO" ? "ChineseTraditional" : "Chinese";
    const std::map<std::string, std::string> names{{"en", "English"}, {"ja", "Japanese"}, {"ko", "Korean"}};
    return names.contains(code) ? names.at(code) : "Unknown";
}

void ShowFailureBox(const std::string& message) {
    const char* driver = SDL_getenv("SDL_VIDEODRIVER");
    // Offscreen there may be nobody to close the box, and it would block the program.
    if (driver && std::string_view(driver) == "offscreen") return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quiverlight", message.c_str(), nullptr);
}

void OpenInBrowser(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("cannot open {}: {}", url, SDL_GetError());
}

}  // namespace ql
