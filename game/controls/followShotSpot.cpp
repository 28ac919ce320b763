#include "game/controls/followShotSpot.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void followShotSpot::describe(eng::TypeBuilder<followShotSpot>& t) { t.field("toFollow", &followShotSpot::toFollow); }

void followShotSpot::Update() {
    if (toFollow) transform().setPosition(toFollow->transform().position());
}

} // namespace game
