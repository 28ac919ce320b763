#include "game/menus/RateUsScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/level/Data.hpp"
#include "game/menus/RateUsSmallScript.hpp"

namespace game {

void RateUsScript::describe(eng::TypeBuilder<RateUsScript>& t) {
    describePopUp(t);
    t.operation("RateUs", &RateUsScript::RateUs);
}

void RateUsScript::Start() {
    if (Data::isRated()) {
        gameObject().setActive(false);
        return;
    }
    holdLevel();
}

void RateUsScript::RateUs() {
    Data::saveRateUsStatus();
    RateUsSmallScript::openStorePage();
}

} // namespace game
