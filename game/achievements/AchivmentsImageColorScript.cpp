/*
 * Writes one of two configurable colours to the token's image, and does nothing when no image is
 * set. The achievement window calls the setters for its milestone tokens, and both are also
 * registered as operations that can be reached by name.
 */
#include "game/achievements/AchivmentsImageColorScript.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void AchivmentsImageColorScript::describe(eng::TypeBuilder<AchivmentsImageColorScript>& t) {
    t.field("image", &AchivmentsImageColorScript::image)
        .field("unlockColor", &AchivmentsImageColorScript::unlockColor)
        .field("lockColor", &AchivmentsImageColorScript::lockColor)
        .operation("setUnLock", &AchivmentsImageColorScript::setUnLock)
        .operation("setLock", &AchivmentsImageColorScript::setLock);
}

void AchivmentsImageColorScript::setUnLock() {
    if (image) image->color = unlockColor;
}

void AchivmentsImageColorScript::setLock() {
    if (image) image->color = lockColor;
}

} // namespace game
