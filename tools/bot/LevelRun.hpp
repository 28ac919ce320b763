#pragma once
#include "engine/runtime/AssetFolders.hpp"
#include "engine/core/Handle.hpp"
#include "engine/inspect/InputScript.hpp"
#include "engine/runtime/Settings.hpp"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
class Engine;
class Scene;
} // namespace eng
namespace game {
class GameMaster;
} // namespace game

namespace bot {

// One headless run of a level as the game program runs it with --headless --seed: the same
// services, screen, frame time and input path, so that the input events it is given, saved
// as a script, replay the same run frame for frame.
class LevelRun {
public:
    static constexpr float kFrame = 1.f / 60.f;

    LevelRun(const eng::AssetFolders& folders, const eng::Settings& settings, const std::string& scene,
             std::uint32_t seed);
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
    ~LevelRun();

    // Adds an input script event; its "frame" is when it is fed (never before the next frame).
    void schedule(nlohmann::json event);
    // Runs the next frame.
    void frame();

    long nextFrame() const { return next_; }
    eng::Scene& scene();
    bool won() const;
    bool lost() const;
    bool over() const { return won() || lost(); }
    // The level's referee (null on a scene without one).
    const game::GameMaster* referee() const { return referee_.get(); }
    // Every event given so far, as an input script.
    nlohmann::json script() const;

private:
    bool panelShown(const char* path) const;

    std::unique_ptr<eng::Engine> engine_;
    eng::Handle<game::GameMaster> referee_;
    std::vector<eng::InputScript> inputs_;
    nlohmann::json events_ = nlohmann::json::array();
    long next_ = 0;
};

} // namespace bot
