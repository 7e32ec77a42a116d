#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "platform/core/Math.h"
#include "platform/device/Image.h"

struct SDL_Window;
union SDL_Event;

namespace ql {

class App;

namespace gl {
class Multisampler;
}

/// The portrait window and its OpenGL ES context. However it is resized, it keeps the proportions of some phone.
/// It must outlive the `App`, whose globals hold GL objects.
class Window {
public:
    struct Options {
        /// In pixels; without one, the window fits the desktop.
        std::optional<glm::ivec2> size;
        /// Draws without any display.
        bool offscreen = false;
        /// In software, gives up smooth edges while they would cost it its sixty frames a second.
        bool keepsPace = true;
    };

    /// Throws, with one clear line, when there is no display or no OpenGL ES 3.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window();

    /// Fills in the `Device`, and passes on what the player has done since the last call.
    void Poll(App& app);
    /// Makes the screen the target of drawing.
    void BeginFrame();
    void Present();
    /// What has been drawn since `BeginFrame`.
    Image Capture();
    /// Waits until the drawing is done.
    void Finish();

private:
    void Open(const Options& options);
    void Handle(const SDL_Event& event, App& app);
    void HandleKey(const SDL_Event& event);
    void KeepProportions();
    void Resolve();
    void Pace();
    glm::ivec2 PixelSize() const;
    Vec2 ToPixels(int x, int y) const;

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<gl::Multisampler> multisampler_;
    std::chrono::steady_clock::time_point frameBegan_;
    float usualMilliseconds_ = 0;
    bool keepsPace_;
    bool smoothsEdges_ = true;
};

/// The system's language, by its English name.
std::string SystemLanguage();
/// Hands a link to the desktop. No shell is involved.
void OpenInBrowser(const std::string& url);
/// Shows why the game cannot run, in a box of the desktop's, if there is a desktop.
void ShowFailureBox(const std::string& message);

}  // namespace ql
