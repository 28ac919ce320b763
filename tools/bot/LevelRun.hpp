#pragma once
#include "engine/core/Handle.hpp"
#include "engine/runtime/AssetFolders.hpp"
#include "game/HeadlessGame.hpp"

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace eng {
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
    static constexpr float kFrame = game::HeadlessGame::kFrame;

    LevelRun(const eng::AssetFolders& folders, const std::string& scene, std::uint32_t seed);
    LevelRun(const LevelRun&) = delete;
    LevelRun& operator=(const LevelRun&) = delete;
    ~LevelRun();

    // Adds an input script event; its "frame" is when it is fed (never before the next frame).
    void schedule(nlohmann::json event);
    // Runs the next frame.
    void frame();

    long nextFrame() const { return game_.frame(); }
    eng::Scene& scene();
    bool won() const { return game_.result().won; }
    bool lost() const { return game_.result().lost; }
    bool over() const { return won() || lost(); }
    // The level's referee (null on a scene without one).
    const game::GameMaster* referee() const { return referee_.get(); }
    // Every event given so far, as an input script.
    nlohmann::json script() const;

private:
    game::HeadlessGame game_;
    eng::Handle<game::GameMaster> referee_;
    nlohmann::json events_ = nlohmann::json::array();
};

} // namespace bot
