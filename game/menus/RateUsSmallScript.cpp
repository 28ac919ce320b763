/*
 * Opens the store page through a static function, so that other classes such as RateUsScript and
 * VersionCheck can share it without an instance.
 */
#include "game/menus/RateUsSmallScript.hpp"

#include "engine/runtime/Services.hpp"
#include "engine/runtime/Settings.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void RateUsSmallScript::describe(eng::TypeBuilder<RateUsSmallScript>& t) {
    t.operation("RateUs", &RateUsSmallScript::RateUs);
}

void RateUsSmallScript::RateUs() { openStorePage(); }

void RateUsSmallScript::openStorePage() {
    eng::Services::theLinks().open(eng::Settings::current().text("storePageUrl"));
}

} // namespace game
