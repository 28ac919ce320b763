#pragma once
#include "engine/app/SdlInput.hpp"
#include "engine/render/RenderContext.hpp"

#include <stdexcept>
#include <string>

struct SDL_Window;
struct SDL_Renderer;

namespace eng {

// The game's resizable desktop window and its renderer (accelerated with vsync where a GPU
// draws, else software). Its size is the game's screen size.
class Window {
public:
    // Starts SDL's video, audio and events; throws NoDisplay when there is no display.
    Window(int width, int height, const std::string& title);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    // Hands the waiting events to the game's input; false once the window was closed.
    bool pollEvents();
    SDL_Renderer* renderer() const { return renderer_; }
    // True when SDL's software renderer draws into the window's own pixels, which stay from
    // one frame to the next.
    bool keepsPixels() const { return keepsPixels_; }
    // Shows the frame; where the window keeps its pixels, only the areas that changed are
    // sent to the display, and nothing when none did.
    void present(const FrameChanges& changes = {});
    // True once after the window's pixels may have been lost (resized, uncovered, shown
    // again): the next frame is drawn whole.
    bool takeRepaint();
    // The refresh rate of the display the window is on; 0 when it is not known.
    int refreshRate() const;

    struct NoDisplay : std::runtime_error {
        using std::runtime_error::runtime_error;
    };

private:
    void updateScreenSize();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SdlInput input_;
    bool keyboardShown_ = false;
    bool keepsPixels_ = false;
    bool repaint_ = true;
    int drawnWidth_ = 0, drawnHeight_ = 0; // the renderer's output when the screen size was last set
};

} // namespace eng
