/*
 * Plays the map's leave effect and its reversal. ActiavteMoveOutAnim hides the swipe hint and
 * fires one trigger; cancelMoveOutAnim shows the hint again and fires the other. Both rely on the
 * animator that Start looks up on the panel.
 */
#include "game/levelselect/LevelSelectionAnimationControl.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void LevelSelectionAnimationControl::describe(eng::TypeBuilder<LevelSelectionAnimationControl>& t) {
    t.field("backgroundPanel", &LevelSelectionAnimationControl::backgroundPanel)
        .field("swipeHint", &LevelSelectionAnimationControl::swipeHint)
        .operation("ActiavteMoveOutAnim", &LevelSelectionAnimationControl::ActiavteMoveOutAnim)
        .operation("cancelMoveOutAnim", &LevelSelectionAnimationControl::cancelMoveOutAnim);
}

void LevelSelectionAnimationControl::Start() {
    if (backgroundPanel) backgroundPanelAnimator = backgroundPanel->getComponent<eng::Animator>();
}

void LevelSelectionAnimationControl::ActiavteMoveOutAnim() {
    if (swipeHint) swipeHint->setActive(false);
    fire("end");
}

void LevelSelectionAnimationControl::cancelMoveOutAnim() {
    if (swipeHint) swipeHint->setActive(true);
    fire("start");
}

// Does nothing while no animator is held, so the hint still switches on a map without a panel.
void LevelSelectionAnimationControl::fire(const char* trigger) {
    if (backgroundPanelAnimator) backgroundPanelAnimator->setTrigger(trigger);
}

} // namespace game
