#include "game/bosses/LaserReloaderScript.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/physics/Collider2D.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/bosses/GooContainer.hpp"
#include "game/level/GooTouch.hpp"
#include "game/bosses/LaserCannonScript.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/LevelState.hpp"
#include "game/play/GameMaster.hpp"

namespace game {

void LaserReloaderScript::describe(eng::TypeBuilder<LaserReloaderScript>& t) {
    t.field("cannonScript", &LaserReloaderScript::cannonScript);
}

bool LaserReloaderScript::othersLeft(const eng::GameObject& fed) {
    const eng::GameObject* container = fed.parent() ? fed.parent() : &fed;
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles")) {
        const bool fedOne = goo == &fed || goo == container || goo->parent() == container;
        if (!fedOne && goo->getComponent<DragAndDrop>()) return true;
    }
    return false;
}

void LaserReloaderScript::OnTriggerEnter2D(eng::Collider2D& other) {
    eng::GameObject& goo = other.gameObject();
    if (!goo.compareTag("Bubbles")) return;
    const bool againstTargets = cannonScript && !cannonScript->bossScript;
    const bool lastGoo = !othersLeft(goo);
    if (cannonScript) cannonScript->activateLaser();
    const bool losesLevel = againstTargets && lastGoo && !LevelState::current().gameIsOver;
    if (losesLevel) GooTouch::noteLost(goo);
    GooContainer::remove(goo);
    if (losesLevel)
        if (eng::GameObject* master = eng::SceneManager::findWithTag("GM"))
            if (auto* gm = master->getComponent<GameMaster>()) gm->GameOver();
}

} // namespace game
