/*
 * Swaps the sprite of the background image for the one belonging to the given page.
 */
#include "game/levelselect/levelSelectionBackgroundControl.hpp"

#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void levelSelectionBackgroundControl::describe(eng::TypeBuilder<levelSelectionBackgroundControl>& t) {
    t.field("background", &levelSelectionBackgroundControl::background)
        .field("backGroundArray", &levelSelectionBackgroundControl::backGroundArray)
        .operation("setCurrentBackGround", &levelSelectionBackgroundControl::setCurrentBackGround);
}

void levelSelectionBackgroundControl::setCurrentBackGround(int screenNumber) {
    // Pages count from 1 and the array from 0, so page 3 shows entry 2. A page without an entry
    // keeps the picture already there.
    const int i = screenNumber - 1;
    if (background && i >= 0 && i < static_cast<int>(backGroundArray.size())) background->sprite = backGroundArray[i];
}

} // namespace game
