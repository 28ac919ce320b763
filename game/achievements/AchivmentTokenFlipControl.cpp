#include "game/achievements/AchivmentTokenFlipControl.hpp"

#include "engine/anim/Animator.hpp"
#include "engine/core/GameObject.hpp"
#include "engine/reflect/TypeBuilder.hpp"

namespace game {

void AchivmentTokenFlipControl::describe(eng::TypeBuilder<AchivmentTokenFlipControl>& t) {
    describeFlip(t);
    t.operation("flipIt", &AchivmentTokenFlipControl::flipIt);
}

void AchivmentTokenFlipControl::Start() { animator = getComponent<eng::Animator>(); }

void AchivmentTokenFlipControl::flipIt() {
    if (!isRunining) startRoutine(flip());
}

void AchivmentTokenFlipControl::adjustmentForWindowCloseing() { isTextShowen = false; }

eng::Routine AchivmentTokenFlipControl::flip() {
    isRunining = true;
    // Toggled before the trigger is chosen, so the flag names the side being turned to: false on
    // entry becomes true and sends FlipToText.
    isTextShowen = !isTextShowen;
    if (animator) animator->setTrigger(isTextShowen ? "FlipToText" : "FlipToImage");
    co_await eng::seconds(kFlipSeconds);
    isRunining = false;
}

} // namespace game
