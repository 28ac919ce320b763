/*
 * Leads from the credits back to the main menu. GoToMainMenu sets the time scale to 1 first, then
 * starts a routine that triggers the closing animation and loads the menu half a second later.
 */
#include "game/play/endGameScreenScript.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/SceneManager.hpp"
#include "engine/core/Time.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void endGameScreenScript::describe(eng::TypeBuilder<endGameScreenScript>& t) {
    t.field("transitionAnim", &endGameScreenScript::transitionAnim).operation("GoToMainMenu", &endGameScreenScript::GoToMainMenu);
}

void endGameScreenScript::GoToMainMenu() {
    eng::Time::setTimeScale(1.f);
    startRoutine(leave());
}

eng::Routine endGameScreenScript::leave() {
    if (transitionAnim) transitionAnim->setTrigger("end");
    co_await eng::seconds(0.5f);
    eng::SceneManager::loadScene("MainMenu");
}

} // namespace game
