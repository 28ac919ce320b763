#pragma once
#include "engine/app/CommandLine.hpp"
#include "engine/runtime/FramePacer.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/runtime/Settings.hpp"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>

struct SDL_Renderer;

namespace eng {

class AssetLocator;
class BuildSettings;
class Engine;
class Services;
class Window;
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
    void prepare();
    std::unique_ptr<Services> makeServices() const;
    void openWindow();
    void runHeadless();
    void runWindowed();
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
    const GameSetup& setup_;
    Settings settings_;
    InputScript script_;
    std::unique_ptr<Window> window_; // windowed runs only; outlives the engine
    std::unique_ptr<Engine> engine_;
    FramePacer pacer_;
    bool screenshotSaved_ = false;
};

} // namespace eng
