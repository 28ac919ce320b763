#include "engine/app/Window.hpp"

#include "engine/core/Log.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/TextInput.hpp"
#include "engine/render/Letterbox.hpp"

#include <SDL.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <string_view>
#include <vector>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// A phone shows its keyboard only for a focused text box: the page keeps a hidden one.
EM_JS(void, showKeyboard, (bool shown), {
    if (Module.showKeyboard) Module.showKeyboard(shown);
});
#else
#include <sys/wait.h>
#include <unistd.h>

static void showKeyboard(bool) {}
#endif

namespace eng {
namespace {
bool driverAskedFor(const char* name) {
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && SDL_strcasecmp(asked, name) == 0;
}

// Probing for a display with none there prints the display libraries' own complaints, so
// an empty desktop environment is told apart first.
[[maybe_unused]] void checkForDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") && !std::getenv("SDL_VIDEODRIVER"))
        throw Window::NoDisplay("neither DISPLAY nor WAYLAND_DISPLAY is set");
}


#ifdef __EMSCRIPTEN__
// A page always has its canvas to draw on, drawn at the screen's own pixel density.
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

// The browser's canvas is drawn by the browser, however it does so.
bool softwareOpenGl(const std::string&) { return false; }
std::string openGlRendererApart() { return ""; }
#else
constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE;

// The name the OpenGL driver gives its renderer, read from a hidden window of its own; empty
// when there is no OpenGL.
std::string openGlRenderer() {
    constexpr unsigned kRendererName = 0x1F01; // GL_RENDERER
    using GetString = const unsigned char* (*)(unsigned);
    SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!probe) return "";
    std::string name;
    if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
        auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
        const unsigned char* text = getString ? getString(kRendererName) : nullptr;
        if (text) name = reinterpret_cast<const char*>(text);
        SDL_GL_DeleteContext(context);
    }
    SDL_DestroyWindow(probe);
    return name;
}

// The same asked of a process of its own, before this one starts SDL: an OpenGL driver, once
// loaded, keeps its threads and memory to the end even when the game draws without it.
std::string openGlRendererApart() {
    int ends[2];
    if (pipe(ends) != 0) return "";
    const pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        std::string name;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) name = openGlRenderer();
        SDL_Quit();
        const ssize_t written = write(ends[1], name.data(), name.size());
        _exit(written == static_cast<ssize_t>(name.size()) ? 0 : 1);
    }
    close(ends[1]);
    std::string name;
    char part[256];
    for (ssize_t got; child > 0 && (got = read(ends[0], part, sizeof part)) != 0;) {
        if (got > 0) name.append(part, static_cast<std::size_t>(got));
        else if (errno != EINTR) break;
    }
    close(ends[0]);
    int status = 0;
    if (child > 0) waitpid(child, &status, 0);
    return child > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? name : "";
}

// An OpenGL that draws on the processor (no GPU there) spends more of it, on threads of its
// own, than SDL's software renderer does for the same frame.
bool softwareOpenGl(const std::string& name) {
    constexpr std::array<std::string_view, 4> kSoftware = {"llvmpipe", "softpipe", "Software Rasterizer", "SwiftShader"};
    for (std::string_view software : kSoftware)
        if (name.find(software) != std::string::npos) {
            Log::write("the OpenGL here draws in software (" + name + ")");
            return true;
        }
    return false;
}
#endif

// Accelerated with vsync unless the OpenGL here draws in software, else SDL's software renderer.
SDL_Renderer* makeRenderer(SDL_Window* window, bool softwareGl) {
    SDL_Renderer* renderer = nullptr;
    if (!softwareGl) {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
        if (!renderer) Log::write(std::string("no accelerated renderer (") + SDL_GetError() + "); drawing in software");
    }
    if (!renderer) {
        // SDL would show the software frame through that same OpenGL: it goes to the display as is.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    SDL_RendererInfo info;
    if (renderer && SDL_GetRendererInfo(renderer, &info) == 0) Log::write(std::string("drawing with ") + info.name);
    return renderer;
}
} // namespace

Window::Window(int width, int height, const std::string& title) {
#ifndef __EMSCRIPTEN__
    checkForDisplay();
#endif
    // Asked before SDL starts here, so that the answer's process shares nothing with this one;
    // a renderer asked for by name (SDL_RENDER_DRIVER) is tried whatever draws it.
    const bool softwareGl = !std::getenv("SDL_RENDER_DRIVER") && softwareOpenGl(openGlRendererApart());
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw NoDisplay(why);
    }
    // When no display answers, SDL falls back to drivers that show nothing.
    for (const char* invisible : {"offscreen", "dummy"}) {
        if (SDL_strcasecmp(SDL_GetCurrentVideoDriver(), invisible) == 0 && !driverAskedFor(invisible)) {
            SDL_Quit();
            throw NoDisplay("no display answered");
        }
    }
    window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               kWindowFlags);
    if (!window_) {
        std::string why = SDL_GetError();
        SDL_Quit();
        throw NoDisplay(why);
    }
    renderer_ = makeRenderer(window_, softwareGl);
    if (!renderer_) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw NoDisplay(why);
    }
    SDL_RendererInfo info;
    keepsPixels_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    updateScreenSize();
}

// The reverse of creation: the renderer belongs to the window, and both need SDL still running.
Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool Window::pollEvents() {
    bool open = true;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT)
            open = false;
        else if (e.type == SDL_WINDOWEVENT) {
            repaint_ = true;
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) updateScreenSize();
        } else
            input_.handle(e);
    }
    // A browser may resize the drawing surface a little after it tells of the new window size.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    if (w != drawnWidth_ || h != drawnHeight_) updateScreenSize();
    if (TextInput::editing() != keyboardShown_) {
        keyboardShown_ = TextInput::editing();
        showKeyboard(keyboardShown_);
    }
    return open;
}

void Window::present(const FrameChanges& changes) {
    if (changes.whole || !keepsPixels_) {
        Letterbox::paintBars(renderer_);
        SDL_RenderPresent(renderer_);
        return;
    }
    if (changes.areas.empty()) return;
    SDL_RenderFlush(renderer_);
    // The areas are the game's screen's, which a letterbox moves within the window.
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    std::vector<SDL_Rect> rects;
    for (const FrameChanges::Area& a : changes.areas) rects.push_back({a.x + viewport.x, a.y + viewport.y, a.w, a.h});
    SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size()));
}

bool Window::takeRepaint() {
    const bool repaint = repaint_;
    repaint_ = false;
    return repaint;
}

int Window::refreshRate() const {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

void Window::updateScreenSize() {
    const Letterbox::Area game = Letterbox::apply(renderer_);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    drawnWidth_ = w;
    drawnHeight_ = h;
    int points = 0, unused = 0;
    SDL_GetWindowSize(window_, &points, &unused);
    input_.setArea(game, points > 0 ? static_cast<float>(w) / static_cast<float>(points) : 1.f);
    Screen::setSize(game.w, game.h);
}

} // namespace eng
