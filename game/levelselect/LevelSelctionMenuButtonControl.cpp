/*
 * Closes the level map and returns to the main menu, or plays the hint animation. GoToMainMenu
 * clears the map's extras at once, then hands over to a routine that triggers the transition,
 * waits and loads the scene. An unset handle is skipped.
 */
#include "game/levelselect/LevelSelctionMenuButtonControl.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "game/menus/blockScreenControl.hpp"

namespace game {
namespace {
void hide(const eng::Handle<eng::GameObject>& object) {
    if (object) object->setActive(false);
}
} // namespace

void LevelSelctionMenuButtonControl::describe(eng::TypeBuilder<LevelSelctionMenuButtonControl>& t) {
    t.field("transitionAnim", &LevelSelctionMenuButtonControl::transitionAnim)
        .field("buttons", &LevelSelctionMenuButtonControl::buttons)
        .field("swipeHint", &LevelSelctionMenuButtonControl::swipeHint)
        .field("blockScreen", &LevelSelctionMenuButtonControl::blockScreen)
        .field("screenIndexDisplay", &LevelSelctionMenuButtonControl::screenIndexDisplay)
        .field("starCounter", &LevelSelctionMenuButtonControl::starCounter)
        .field("hintAnim", &LevelSelctionMenuButtonControl::hintAnim)
        .operation("GoToMainMenu", &LevelSelctionMenuButtonControl::GoToMainMenu)
        .operation("clickedHint", &LevelSelctionMenuButtonControl::clickedHint);
}

void LevelSelctionMenuButtonControl::GoToMainMenu() {
    hide(swipeHint);
    hide(starCounter);
    // The cover is not switched off from here; its own component hides it. Without that component
    // it stays as it is.
    if (blockScreen)
        if (auto* cover = blockScreen->getComponent<blockScreenControl>()) cover->blockScreenHideWithOutChangingNumber();
    hide(screenIndexDisplay);
    startRoutine(leaveForMainMenu());
}

eng::Routine LevelSelctionMenuButtonControl::leaveForMainMenu() {
    if (transitionAnim) transitionAnim->setTrigger("end");
    // The buttons go before the wait, so they cannot be pressed again while the transition plays.
    hide(buttons);
    co_await eng::seconds(0.5f);
    eng::SceneManager::loadScene("MainMenu");
}

void LevelSelctionMenuButtonControl::clickedHint() {
    if (hintAnim) hintAnim->setTrigger("start");
}

} // namespace game
