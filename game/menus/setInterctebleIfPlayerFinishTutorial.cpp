#include "game/menus/setInterctebleIfPlayerFinishTutorial.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "game/level/Data.hpp"

namespace game {

void setInterctebleIfPlayerFinishTutorial::Start() {
    if (Data::didTutorial()) return;
    if (auto* button = getComponent<eng::Button>()) button->interactable = false;
}

} // namespace game
