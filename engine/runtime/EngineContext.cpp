/*
 * Points the process-wide statics at one engine's clock, pointer state, services and assets, and
 * detaches them when it ends. They are handed over as plain pointers, so what they point to must
 * outlive this object. Text input and audio are reset at both ends, so nothing of theirs carries
 * over between runs.
 */
#include "engine/runtime/EngineContext.hpp"

#include "engine/anim/AnimatorController.hpp"
#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/audio/Audio.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/device/Screen.hpp"
#include "engine/input/Input.hpp"
#include "engine/input/TextInput.hpp"

namespace eng {

EngineContext::EngineContext(SceneHost& host, const AssetLocator& assets, Services& services, const RunSetup& setup)
    : host_(host), ownsSettings_(setup.settings != nullptr) {
    if (setup.settings) Settings::install(setup.settings);
    // A width or a height given alone changes nothing.
    if (setup.screenWidth && setup.screenHeight) Screen::setSize(*setup.screenWidth, *setup.screenHeight);
    if (setup.seed) Random::seed(*setup.seed);
    Time::install(&clock_);
    Input::install(&pointer_);
    TextInput::reset();
    Services::install(&services);
    AdNetwork::install(services.ads.get());
    // Clips, mixers and animation controllers are resources found by name.
    Audio::reset();
    Audio::setAssets(&assets);
    AnimatorController::setAssets(&assets);
    SceneManager::setHost(&host_);
}

EngineContext::~EngineContext() {
    // Another host set in the meantime is left in place.
    if (SceneManager::host() == &host_) SceneManager::setHost(nullptr);
    AnimatorController::setAssets(nullptr);
    // The sounds go before whoever opened the sound device closes it.
    Audio::reset();
    Audio::setAssets(nullptr);
    AdNetwork::install(nullptr);
    Services::install(nullptr);
    TextInput::reset();
    Input::install(nullptr);
    Time::install(nullptr);
    // Settings that were installed elsewhere stay, since this run did not bring any.
    if (ownsSettings_) Settings::install(nullptr);
}

} // namespace eng
