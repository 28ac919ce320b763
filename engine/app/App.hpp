#pragma once
#include "engine/app/CommandLine.hpp"
#include "engine/runtime/FramePacer.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/render/RenderContext.hpp"
#include "engine/runtime/Settings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

struct SDL_Renderer;

namespace eng {

class AssetLocator;
class BuildSettings;
class Engine;
class RenderContext;
class Services;
class Window;
class WorldRenderer;
struct RunSetup;

// What the game hands to the program around it.
struct GameSetup {
    // Makes the engine of a run with the engine's and the game's components registered and
    // the game's own state fresh.
    std::function<std::unique_ptr<Engine>(AssetLocator, BuildSettings, std::unique_ptr<Services>, const RunSetup&)>
        makeEngine;
    // The game's flags for the state dump: {"GameIsOver": ..., "GameIsPaused": ...}.
    std::function<nlohmann::json()> flags;
    // The game's own entries of the state dump beside the engine's ({"replay": ...}).
    std::function<nlohmann::json()> dumpEntries;
};

// The game's program: reads the command line, starts the engine over the assets, runs
// frames in a window or headless, and at the end writes what was asked for (screenshot,
// state dump). A headless run has no window, no sound device and a fixed frame time, and
// keeps its progress in memory unless --store names a file.
class App {
public:
    // The exit code: 0 after a normal end, 2 on bad arguments or bad data (or no display
    // for a window), reported in one line on stderr; 3 when the run ended but some of its
    // progress never reached the store file (also one line on stderr).
    static int run(int argc, char** argv, const GameSetup& setup);
    static constexpr int kProgressNotSaved = 3;

    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

private:
    App(Options options, const GameSetup& setup);

    void play();
    void begin();
    void prepare();
    std::unique_ptr<Services> makeServices() const;
    void openWindow();
    void runHeadless();
    void runWindowed();
    // One frame in the window; false once the window closed or --frames ran out.
    bool windowedFrame();
    void drawWindow();
#ifdef __EMSCRIPTEN__
    // The browser calls this for every frame it shows, long after main has returned.
    static void browserFrame(void* app);

public:
    // The page's running game: its state dump, with "area": where the game is drawn on the
    // canvas ([x, y, w, h] in drawn pixels from the top-left) and "drawn": the canvas's size.
    static std::string browserState();

private:
#endif
    void frame(long index, float seconds, const std::function<void()>& draw);
    // Draws the active scene into `renderer` and saves it as the screenshot.
    void screenshot(SDL_Renderer* renderer);
    void holdFrameRate(double frequency);
    void showError(const std::string& problem);
    void finish();
    nlohmann::json flags() const;
    // The last try to save what waits for the store file; what is still unsaved, or "".
    std::string unsavedProgress();

    Options options_;
    GameSetup setup_; // a copy: in a browser the game outlives main, and the setup with it
    Settings settings_;
    InputScript script_;
    std::unique_ptr<Window> window_; // windowed runs only; outlives the engine
    std::unique_ptr<Engine> engine_;
    // Windowed runs only: how the frames are drawn, and the clock between them.
    std::unique_ptr<RenderContext> drawContext_;
    std::unique_ptr<WorldRenderer> world_;
    std::uint64_t lastCounter_ = 0;
    double owedSeconds_ = 0.0; // real time not yet played as frames
    long windowedFrames_ = 0;
    long shownFrames_ = 0; // frames the window presented
    long unchangedFrames_ = 0; // of those, frames that showed the last one again
    FrameChanges changes_;     // what the frame drawn last changed
    std::uint64_t firstCounter_ = 0;
    FramePacer pacer_;
    bool screenshotSaved_ = false;
};

} // namespace eng
