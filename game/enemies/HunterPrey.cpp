#include "game/enemies/HunterPrey.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/LevelState.hpp"
#include "game/movers/TetherMover.hpp"

#include <limits>

namespace game {

void HunterPrey::describe(eng::TypeBuilder<HunterPrey>&) {}

void HunterPrey::Start() { chaser = gameObject().getComponent<TetherMover>(); }

void HunterPrey::FixedUpdate() {
    if (!chaser || chaser->otherObject || LevelState::current().standsStill()) return;
    chaser->otherObject = nearestGoo();
}

eng::GameObject* HunterPrey::nearestGoo() const {
    eng::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles")) {
        if (!goo->getComponent<DragAndDrop>()) continue;
        const float gap = (goo->transform().position() - transform().position()).length();
        if (gap < best) {
            best = gap;
            nearest = goo;
        }
    }
    return nearest;
}

} // namespace game
