#include "game/tutorial/LevelPopUp.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/Scene.hpp"
#include "engine/core/SceneManager.hpp"
#include "game/controls/CantDragIt.hpp"
#include "game/controls/DragAndDrop.hpp"
#include "game/level/LevelState.hpp"

namespace game {

void LevelPopUp::holdLevel() {
    elements.clear();
    for (eng::GameObject* goo : eng::SceneManager::activeScene().findAllWithTag("Bubbles")) elements.emplace_back(goo);
    setElementsMovable(false);
    startTutorialPopUp();
}

void LevelPopUp::setElementsMovable(bool movable) {
    for (const auto& goo : elements) {
        if (!goo) continue;
        if (auto* drag = goo->getComponent<DragAndDrop>()) drag->setEnabled(movable);
        if (auto* stuck = goo->getComponent<CantDragIt>()) stuck->setEnabled(movable);
    }
}

void LevelPopUp::startTutorialPopUp() {
    LevelState::current().gameIsPaused = true;
    // Resuming from the pause menu would clear the flag under the pop-up and let the level
    // run on with its goo still held, so the pause button waits until the pop-up is gone.
    if (pauseBtn) pauseBtn->setActive(false);
    startRoutine(easeInAnim());
}

void LevelPopUp::endTutorialPopUp() { startRoutine(easeOutAnim()); }

eng::Routine LevelPopUp::easeInAnim() {
    if (slideInNote_) eng::Log::write(slideInNote_);
    if (moveAnimation) moveAnimation->setTrigger("start");
    co_await eng::seconds(kSlideInSeconds);
}

eng::Routine LevelPopUp::easeOutAnim() {
    setElementsMovable(true);
    if (moveAnimation) moveAnimation->setTrigger("end");
    co_await eng::seconds(kSlideOutSeconds);
    if (pauseBtn && !pauseBtn->activeSelf()) pauseBtn->setActive(true);
    LevelState::current().gameIsPaused = false;
    gameObject().setActive(false);
}

} // namespace game
