/*
 * Initializes the ad service with the configured app id and an empty completion callback. The
 * banner components make the same call themselves.
 */
#include "game/ads/MobileAdInitScript.hpp"

#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void MobileAdInitScript::describe(eng::TypeBuilder<MobileAdInitScript>&) {}

void MobileAdInitScript::Awake() {
    eng::Services::theAds().initialize(eng::Settings::current().text("adAppId"), [] {});
}

} // namespace game
