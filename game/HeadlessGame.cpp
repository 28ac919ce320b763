#include "game/HeadlessGame.hpp"

#include "engine/app/EngineComponents.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/inspect/StateDump.hpp"
#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/store/MemoryStore.hpp"
#include "game/GameRegistration.hpp"
#include "game/ads/HouseAdCopy.hpp"
#include "game/play/GameMaster.hpp"

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

namespace game {

std::unique_ptr<eng::Engine> HeadlessGame::makeEngine(eng::AssetLocator assets, eng::BuildSettings build,
                                                      std::unique_ptr<eng::Services> services,
                                                      const eng::RunSetup& run) {
    eng::registerEngineComponents();
    registerGameComponents();
    resetGameFlags();
    eng::HouseAdArt::use(HouseAdCopy::inFolder(assets.assetsDir()));
    return std::make_unique<eng::Engine>(std::move(assets), std::move(build), std::move(services), run);
}

HeadlessGame::HeadlessGame(Setup setup)
    : settings_(eng::Settings::load(setup.folders.assets + "/settings.json", setup.settingsPath)),
      frameSeconds_(setup.frameSeconds) {
    eng::RunSetup run;
    run.settings = &settings_;
    run.screenWidth = setup.width;
    run.screenHeight = setup.height;
    run.seed = setup.seed;
    eng::AssetLocator locator(setup.folders.assets, setup.folders.generated);
    for (const std::string& folder : setup.sceneFolders) locator.addFolder(eng::AssetKind::Scene, folder);
    auto services = setup.services ? std::move(setup.services)
                                   : eng::Services::headless(std::make_unique<eng::MemoryStore>(), settings_);
    engine_ = makeEngine(std::move(locator), eng::BuildSettings::load(setup.folders.assets + "/build_settings.json"),
                         std::move(services), run);
}

HeadlessGame::~HeadlessGame() { engine_.reset(); }

void HeadlessGame::load(const std::string& scene) { engine_->start(scene); }

void HeadlessGame::play(eng::InputScript script) { inputs_.push_back(std::move(script)); }

void HeadlessGame::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        for (eng::InputScript& input : inputs_) input.feed(frame_);
        std::erase_if(inputs_, [this](const eng::InputScript& input) { return input.lastFrame() <= frame_; });
        engine_->frame(frameSeconds_);
        ++frame_;
    }
}

eng::Scene& HeadlessGame::scene() { return engine_->activeScene(); }
const eng::Scene& HeadlessGame::scene() const { return engine_->activeScene(); }

bool HeadlessGame::panelShown(const char* path) const {
    const eng::GameObject* panel = scene().findByPath(path);
    return panel && panel->activeSelf();
}

HeadlessGame::Result HeadlessGame::result() const {
    Result result;
    result.won = panelShown("Canvas/GameWinPanel");
    result.lost = panelShown("Canvas/GameOverPanel");
    if (const eng::GameObject* canvas = scene().findWithTag("GM"))
        if (const auto* referee = canvas->getComponent<GameMaster>()) {
            result.moves = referee->movesCounter;
            result.timeLeft = referee->timer;
        }
    return result;
}

nlohmann::json HeadlessGame::dump() const {
    nlohmann::json state = eng::StateDump::capture(*engine_, gameFlags());
    state.update(gameDumpEntries());
    return state;
}

bool HeadlessGame::isLevel(const std::string& scene) {
    const std::string digits = scene.rfind("Level", 0) == 0 ? scene.substr(5) : "";
    return !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::vector<std::string> HeadlessGame::levels(const std::string& assets) {
    const eng::BuildSettings build = eng::BuildSettings::load(assets + "/build_settings.json");
    std::vector<std::string> levels;
    for (const std::string& scene : build.scenes())
        if (isLevel(scene) && std::filesystem::exists(assets + "/scenes/" + scene + ".json")) levels.push_back(scene);
    return levels;
}

} // namespace game
