#include "LevelRun.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inspect/InputScript.hpp"
#include "game/play/GameMaster.hpp"

namespace bot {
namespace {
game::HeadlessGame::Setup setupOf(const eng::AssetFolders& folders, std::uint32_t seed) {
    game::HeadlessGame::Setup setup;
    setup.folders = folders;
    setup.seed = seed;
    return setup;
}
} // namespace

LevelRun::LevelRun(const eng::AssetFolders& folders, const std::string& scene, std::uint32_t seed)
    : game_(setupOf(folders, seed)) {
    game_.load(scene);
    if (eng::GameObject* canvas = game_.scene().findWithTag("GM")) referee_ = canvas->getComponent<game::GameMaster>();
}

LevelRun::~LevelRun() = default;

void LevelRun::schedule(nlohmann::json event) {
    if (event["frame"].get<long>() < nextFrame()) event["frame"] = nextFrame();
    game_.play(eng::InputScript::parse(nlohmann::json{{"events", {event}}}, "bot"));
    events_.push_back(std::move(event));
}

void LevelRun::frame() { game_.step(); }

eng::Scene& LevelRun::scene() { return game_.scene(); }

nlohmann::json LevelRun::script() const { return {{"events", events_}}; }

} // namespace bot
