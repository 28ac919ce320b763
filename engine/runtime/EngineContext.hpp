#pragma once
#include "engine/core/Time.hpp"
#include "engine/input/PointerState.hpp"

#include <cstdint>
#include <optional>

namespace eng {

class AssetLocator;
class SceneHost;
class Services;
class Settings;

// What a run starts from beyond its assets and services: the settings, the screen size and
// the seed of the random generator. What is not given is left as the process has it.
struct RunSetup {
    const Settings* settings = nullptr;
    std::optional<int> screenWidth;
    std::optional<int> screenHeight;
    std::optional<std::uint32_t> seed;
};

// The global services of one engine, owned by it: the clock and the pointer state that the
// static calls (`Time::deltaTime()`, `Input::getTouch(0)`) read, the services, the settings,
// the sound and animation resources and the scene host. They are installed in one order
// when the engine is made and removed in the reverse order when it goes, so the game
// program and a test start and end a run alike.
class EngineContext {
public:
    EngineContext(SceneHost& host, const AssetLocator& assets, Services& services, const RunSetup& setup);
    EngineContext(const EngineContext&) = delete;
    EngineContext& operator=(const EngineContext&) = delete;
    ~EngineContext();

private:
    SceneHost& host_;
    bool ownsSettings_ = false;
    Clock clock_;
    PointerState pointer_;
};

} // namespace eng
