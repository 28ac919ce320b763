/*
 * Wraps a headless engine that is advanced one frame at a time with scheduled input. Events passed
 * to schedule are fed by frame just before the engine runs, and are also recorded so that script
 * can return the input of the whole run. The result is read from the scene itself, by whether the
 * win or lose panel is active.
 */
#include "LevelRun.hpp"

#include "engine/runtime/Engine.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/net/FakeHttpClient.hpp"
#include "engine/scene_io/BuildSettings.hpp"
#include "engine/store/MemoryStore.hpp"
#include "game/GameRegistration.hpp"
#include "game/play/GameMaster.hpp"

namespace bot {
namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;
} // namespace

LevelRun::LevelRun(const eng::AssetFolders& folders, const eng::Settings& settings, const std::string& scene,
                   std::uint32_t seed) {
    game::resetGameFlags();
    // The services of a headless game without --store or --network.
    auto services = eng::Services::doubles(std::make_unique<eng::MemoryStore>());
    services->useWeb(std::make_unique<eng::FakeHttpClient>(), settings.text("leaderboardUrl"));
    services->ads = eng::Services::adsFor(settings);
    eng::RunSetup run;
    run.settings = &settings;
    run.screenWidth = kWidth;
    run.screenHeight = kHeight;
    run.seed = seed;
    engine_ = std::make_unique<eng::Engine>(eng::AssetLocator(folders.assets, folders.generated),
                                            eng::BuildSettings::load(folders.assets + "/build_settings.json"),
                                            std::move(services), run);
    engine_->start(scene);
    if (eng::GameObject* canvas = engine_->activeScene().findWithTag("GM"))
        referee_ = canvas->getComponent<game::GameMaster>();
}

// The engine goes first, while the handle and the inputs still exist.
LevelRun::~LevelRun() { engine_.reset(); }

void LevelRun::schedule(nlohmann::json event) {
    // A late event is moved up and recorded with its new frame: one for frame 5, given when the
    // next is 8, is stored as 8, which is when it is fed.
    if (event["frame"].get<long>() < next_) event["frame"] = next_;
    inputs_.push_back(eng::InputScript::parse(nlohmann::json{{"events", {event}}}, "bot"));
    events_.push_back(std::move(event));
}

void LevelRun::frame() {
    for (eng::InputScript& input : inputs_) input.feed(next_);
    // Each event has its own script, dropped once its last frame has been fed. This must come
    // before next_ advances, or an input due on the coming frame would be lost.
    std::erase_if(inputs_, [this](const eng::InputScript& input) { return input.lastFrame() <= next_; });
    engine_->frame(kFrame);
    ++next_;
}

eng::Scene& LevelRun::scene() { return engine_->activeScene(); }

bool LevelRun::panelShown(const char* path) const {
    const eng::GameObject* panel = engine_->activeScene().findByPath(path);
    return panel && panel->activeSelf();
}

bool LevelRun::won() const { return panelShown("Canvas/GameWinPanel"); }
bool LevelRun::lost() const { return panelShown("Canvas/GameOverPanel"); }

nlohmann::json LevelRun::script() const { return {{"events", events_}}; }

} // namespace bot
