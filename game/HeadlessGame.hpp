#pragma once
#include "engine/inspect/InputScript.hpp"
#include "engine/runtime/AssetFolders.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace eng {
class AssetLocator;
class BuildSettings;
class Engine;
class Scene;
struct RunSetup;
} // namespace eng

namespace game {

// The game without a window, as `plinkora --headless` runs it: every component registered,
// the level state fresh, the assets' settings and build list, a fixed screen size, seed and
// frame time, and the services of a headless run (an in-memory store, no network) unless
// others are given. The same setup and the same input give the same run, frame for frame.
class HeadlessGame {
public:
    static constexpr float kFrame = 1.f / 60.f;

    // What a run starts from.
    struct Setup {
        // The assets (scenes, prefabs, sprites, settings, build list) and the generated sounds.
        eng::AssetFolders folders;
        // More folders of scenes, searched after the assets' own.
        std::vector<std::string> sceneFolders;
        // A settings file overriding the assets' settings.json ("" for none).
        std::string settingsPath;
        std::uint32_t seed = 1;
        int width = 1280;
        int height = 720;
        float frameSeconds = kFrame;
        // Left empty: those of a headless run of the program over an empty in-memory store.
        std::unique_ptr<eng::Services> services;
    };

    // Where the level being played stands.
    struct Result {
        bool won = false;
        bool lost = false;
        int moves = 0;
        // Seconds left on the level's clock.
        float timeLeft = 0.f;
    };

    // Throws eng::LoadError naming the file on bad settings or a bad build list.
    explicit HeadlessGame(Setup setup);
    HeadlessGame(const HeadlessGame&) = delete;
    HeadlessGame& operator=(const HeadlessGame&) = delete;
    ~HeadlessGame();

    // The one assembly of the game's engine, windowed or not: the engine's and the game's
    // components registered and the level state fresh, as at program start.
    static std::unique_ptr<eng::Engine> makeEngine(eng::AssetLocator assets, eng::BuildSettings build,
                                                   std::unique_ptr<eng::Services> services, const eng::RunSetup& run);

    // Starts in a scene by name or build index; throws eng::LoadError on a bad file.
    void load(const std::string& scene);
    // Input to replay, its frames counted from the start of the run; several can run at once.
    void play(eng::InputScript script);
    // Runs frames, feeding each the input due on it.
    void step(int frames = 1);
    // The frames run so far.
    long frame() const { return frame_; }
    // The outcome of the level on screen (all false and zero on a scene without a referee).
    Result result() const;

    eng::Engine& engine() { return *engine_; }
    eng::Scene& scene();
    const eng::Scene& scene() const;
    const eng::Settings& settings() const { return settings_; }
    // The same JSON as the program's --dump.
    nlohmann::json dump() const;

    // Whether a scene name is a level of the map: "Level" and its number.
    static bool isLevel(const std::string& scene);
    // The level scenes of the build list that have a file in `assets`, in map order.
    static std::vector<std::string> levels(const std::string& assets);

private:
    bool panelShown(const char* path) const;

    eng::Settings settings_;
    float frameSeconds_;
    std::unique_ptr<eng::Engine> engine_;
    std::vector<eng::InputScript> inputs_;
    long frame_ = 0;
};

} // namespace game
