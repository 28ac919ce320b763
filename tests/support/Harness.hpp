#pragma once
#include "engine/core/Vec2.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/store/KeyValueStore.hpp"
#include "game/HeadlessGame.hpp"

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

// A headless game for scenario tests: the real assets and settings, service doubles over
// an in-memory store, fixed frames of 1/60 s on a 1280 x 720 screen. Touches go in as
// world points (through the main camera) or screen pixels from the bottom-left. press,
// move and release feed the next frame; tap, drag and click also run their frames.
class Harness {
public:
    static constexpr float kFrame = game::HeadlessGame::kFrame;

    // `seeded` is written to the store before anything runs.
    explicit Harness(const std::vector<eng::StoreEntry>& seeded = {});
    // The same on another folder of scenes, settings and art than the game's own.
    Harness(const std::string& assets, const std::vector<eng::StoreEntry>& seeded);
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;
    ~Harness();

    // Starts in a scene by name or build index; throws eng::LoadError on a bad file.
    void load(const std::string& scene);
    void step(int frames = 1);
    // Runs frames until `done` holds (checked after each); false when `maxFrames` ran out.
    bool runUntil(const std::function<bool()>& done, int maxFrames);
    void runSeconds(float seconds);

    // One finger, in world points.
    void press(eng::Vec2 world);
    void move(eng::Vec2 world);
    void release(eng::Vec2 world);
    // Press, a frame, release, a frame.
    void tap(eng::Vec2 world);
    // Began at `from`, moving to `to` over `frames` frames, ended on the frame after.
    void drag(eng::Vec2 from, eng::Vec2 to, int frames);
    // The same in screen pixels.
    void pressScreen(eng::Vec2 pixels);
    void moveScreen(eng::Vec2 pixels);
    void releaseScreen(eng::Vec2 pixels);
    void tapScreen(eng::Vec2 pixels);
    void dragScreen(eng::Vec2 from, eng::Vec2 to, int frames);
    // A real tap at the centre of the element as drawn now; false when it is nowhere on screen.
    bool click(const std::string& path);
    // The screen point of a world point through the main camera.
    static eng::Vec2 toScreen(eng::Vec2 world);

    // The object at this path of the active scene, in any state; nullptr when missing.
    eng::GameObject* find(const std::string& path) const;
    // The text shown by the object at this path ("" when it shows none).
    std::string label(const std::string& path) const;
    eng::Scene& scene() { return game_.scene(); }
    eng::KeyValueStore& store() { return eng::Services::theStore(); }
    eng::Engine& engine() { return game_.engine(); }
    bool logContains(const std::string& text) const;
    // The current frame as the player would see it, as PNG; false when it cannot be saved.
    bool screenshot(const std::string& path);
    // The same JSON as the game's --dump.
    nlohmann::json dump() const;

    // The flags object of the dump: the game's own unless a test replaces it.
    std::function<nlohmann::json()> flags;

private:
    // A drag whose points become pixels through `toPixels` as each is fed.
    void drag(eng::Vec2 from, eng::Vec2 to, int frames, eng::Vec2 (*toPixels)(eng::Vec2));

    game::HeadlessGame game_;
};
