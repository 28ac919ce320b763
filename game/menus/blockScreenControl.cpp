#include "game/menus/blockScreenControl.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Text.hpp"

#include <string>

namespace game {

void blockScreenControl::describe(eng::TypeBuilder<blockScreenControl>& t) {
    t.field("isVisable", &blockScreenControl::isVisable)
        .field("startsNeededDisplay", &blockScreenControl::startsNeededDisplay)
        .operation("blockScreenHideWithOutChangingNumber", &blockScreenControl::blockScreenHideWithOutChangingNumber);
}

void blockScreenControl::Start() { blockScreenAnimator = getComponent<eng::Animator>(); }

void blockScreenControl::setBlockScreenStatus(bool isShowing, int amountNeeded) {
    if (isShowing) {
        // The number is refreshed even when the cover is already up: a call with 12 after one with
        // 10 changes the text without replaying the animation.
        if (startsNeededDisplay) startsNeededDisplay->text = std::to_string(amountNeeded);
        if (!isVisable) startRoutine(showBLockScreen());
    } else if (isVisable) {
        startRoutine(hideBLockScreen());
    }
}

void blockScreenControl::blockScreenHideWithOutChangingNumber() {
    if (isVisable) startRoutine(hideBLockScreen());
}

// The flag changes as the routine begins, so a second call right after already sees it.
eng::Routine blockScreenControl::showBLockScreen() {
    if (blockScreenAnimator) blockScreenAnimator->setTrigger("show");
    isVisable = true;
    co_await eng::seconds(0.1f);
}

eng::Routine blockScreenControl::hideBLockScreen() {
    if (blockScreenAnimator) blockScreenAnimator->setTrigger("hide");
    isVisable = false;
    co_await eng::seconds(0.1f);
}

} // namespace game
