#include "support/Harness.hpp"
#include "support/PointerFollower.hpp"

#include "engine/inspect/SceneShot.hpp"
#include "engine/inspect/ScreenRects.hpp"
#include "engine/inspect/StateDump.hpp"
#include "engine/core/Log.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/reflect/ComponentRegistry.hpp"
#include "engine/render/Camera.hpp"
#include "engine/render/SoftwareTarget.hpp"
#include "engine/store/MemoryStore.hpp"
#include "game/GameRegistration.hpp"

#include <cmath>
#include <stdexcept>

namespace {
std::unique_ptr<eng::KeyValueStore> seededStore(const std::vector<eng::StoreEntry>& seeded) {
    auto store = std::make_unique<eng::MemoryStore>();
    for (const eng::StoreEntry& e : seeded) {
        if (auto* i = std::get_if<int>(&e.value))
            store->setInt(e.key, *i);
        else if (auto* f = std::get_if<float>(&e.value))
            store->setFloat(e.key, *f);
        else
            store->setString(e.key, std::get<std::string>(e.value));
    }
    return store;
}

// The game's own assets and scenes of the harness's own, drawn with the game's art; the
// test doubles of every service, over a store holding `seeded`.
game::HeadlessGame::Setup setupOf(const std::string& assets, const std::vector<eng::StoreEntry>& seeded) {
    eng::Log::setQuiet(true);
    eng::Log::clear();
    game::HeadlessGame::Setup setup;
    setup.folders = {assets, PLINKORA_GENERATED};
    setup.sceneFolders = {std::string(PLINKORA_TESTS_DIR) + "/support/scenes"};
    setup.services = eng::Services::doubles(seededStore(seeded));
    return setup;
}
} // namespace

Harness::Harness(const std::vector<eng::StoreEntry>& seeded) : Harness(PLINKORA_ASSETS, seeded) {}

Harness::Harness(const std::string& assets, const std::vector<eng::StoreEntry>& seeded)
    : flags(game::gameFlags), game_(setupOf(assets, seeded)) {
    eng::ComponentRegistry::global().add<PointerFollower>("PointerFollower");
}

Harness::~Harness() = default;

void Harness::load(const std::string& scene) { game_.load(scene); }

void Harness::step(int frames) {
    if (!game_.engine().hasScene()) throw std::logic_error("Harness::step before load");
    game_.step(frames);
}

// Checks after each step, so at least one step runs even if `done` already holds; with maxFrames 0
// the answer is false without asking.
bool Harness::runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames; ++i) {
        step();
        if (done()) return true;
    }
    return false;
}

// Rounds, because a quotient such as 29.9999 would lose a frame if it were cut off.
void Harness::runSeconds(float seconds) { step(static_cast<int>(std::lround(seconds / kFrame))); }

// Takes the point at depth 0 through the main camera as it stands now, so the same world point can
// give other pixels after a step that moves the camera.
eng::Vec2 Harness::toScreen(eng::Vec2 world) {
    const eng::Camera* camera = eng::Camera::main();
    if (!camera) throw std::logic_error("no main camera to aim a world point through");
    eng::Vec3 s = camera->worldToScreenPoint({world.x, world.y, 0.f});
    return {s.x, s.y};
}

void Harness::press(eng::Vec2 world) { pressScreen(toScreen(world)); }
void Harness::move(eng::Vec2 world) { moveScreen(toScreen(world)); }
void Harness::release(eng::Vec2 world) { releaseScreen(toScreen(world)); }
void Harness::pressScreen(eng::Vec2 pixels) { eng::Input::pressed(pixels); }
void Harness::moveScreen(eng::Vec2 pixels) { eng::Input::moved(pixels); }
void Harness::releaseScreen(eng::Vec2 pixels) { eng::Input::released(pixels); }

void Harness::tap(eng::Vec2 world) { tapScreen(toScreen(world)); }

// The step in between puts press and release in different frames.
void Harness::tapScreen(eng::Vec2 pixels) {
    pressScreen(pixels);
    step();
    releaseScreen(pixels);
    step();
}

void Harness::drag(eng::Vec2 from, eng::Vec2 to, int frames) { drag(from, to, frames, toScreen); }

void Harness::dragScreen(eng::Vec2 from, eng::Vec2 to, int frames) {
    drag(from, to, frames, [](eng::Vec2 pixels) { return pixels; });
}

// Shared by both kinds of drag; `toPixels` is either toScreen or a lambda that returns the point
// unchanged. It is applied to each point just before use, so a world drag follows a moving camera.
void Harness::drag(eng::Vec2 from, eng::Vec2 to, int frames, eng::Vec2 (*toPixels)(eng::Vec2)) {
    pressScreen(toPixels(from));
    step();
    for (int k = 1; k <= frames; ++k) {
        // With 4 frames the moves land at 0.25, 0.5, 0.75 and 1 of the way, so the pointer has
        // reached `to` before the release. With 0 frames there are no moves.
        moveScreen(toPixels(eng::Vec2::lerp(from, to, static_cast<float>(k) / static_cast<float>(frames))));
        step();
    }
    releaseScreen(toPixels(to));
    step();
}

// True means the path had a rectangle and its centre was tapped, not that the control reacted.
bool Harness::click(const std::string& path) {
    auto rect = eng::ScreenRects::ofPath(path);
    if (!rect) return false;
    tapScreen(rect->center());
    return true;
}

eng::GameObject* Harness::find(const std::string& path) const { return game_.scene().findByPath(path); }

// A missing object, one without text and one whose text is not a string all give "".
std::string Harness::label(const std::string& path) const {
    const eng::GameObject* object = find(path);
    if (!object) return "";
    nlohmann::json entry = eng::StateDump::object(*object);
    return entry.contains("text") && entry["text"].is_string() ? entry["text"].get<std::string>() : "";
}

bool Harness::logContains(const std::string& text) const { return eng::Log::contains(text); }

bool Harness::screenshot(const std::string& path) {
    eng::SoftwareTarget target(eng::Screen::width(), eng::Screen::height());
    return eng::saveSceneShot(game_.scene(), game_.engine().assets(), target.renderer(), path,
                              game_.engine().services().ads.get());
}

nlohmann::json Harness::dump() const {
    nlohmann::json dump = game_.dump();
    dump["flags"] = flags ? flags() : nlohmann::json::object();
    return dump;
}
