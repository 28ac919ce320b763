#include "game/play/starCounterScript.hpp"

#include "engine/core/Log.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"
#include "game/level/Data.hpp"

namespace game {

void starCounterScript::describe(eng::TypeBuilder<starCounterScript>& t) {
    t.field("starsDisplay", &starCounterScript::starsDisplay);
}

void starCounterScript::Awake() {
    show();
    eng::Log::write("STARS: " + std::to_string(Data::getTotalStarsCount()));
}

void starCounterScript::Update() { show(); }

void starCounterScript::show() {
    if (!starsDisplay) return;
    const int total = Data::allStarsCount();
    starsDisplay->text = std::to_string(total);
}

} // namespace game
