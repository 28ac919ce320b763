#include "game/menus/RateUsSmallScript.hpp"

#include "engine/app/Services.hpp"
#include "engine/app/Settings.hpp"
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
