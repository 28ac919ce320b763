#include "game/play/GameWinPanelStarSystem.hpp"

#include "engine/core/GameObject.hpp"
#include "engine/core/Log.hpp"
#include "engine/reflect/TypeBuilder.hpp"
#include "engine/ui/Image.hpp"

namespace game {

void GameWinPanelStarSystem::describe(eng::TypeBuilder<GameWinPanelStarSystem>& t) {
    t.field("noStar", &GameWinPanelStarSystem::noStar)
        .field("oneStar", &GameWinPanelStarSystem::oneStar)
        .field("twoStar", &GameWinPanelStarSystem::twoStar)
        .field("threeStar", &GameWinPanelStarSystem::threeStar)
        .operation("setNumOfStars", &GameWinPanelStarSystem::setNumOfStars);
}

void GameWinPanelStarSystem::setNumOfStars(int i) {
    currentStarDisplay = gameObject().getComponent<eng::Image>();
    const eng::SpriteName* pictures[] = {&noStar, &oneStar, &twoStar, &threeStar};
    // This must come before the indexing below; a count outside 0 to 3 is logged and leaves the
    // picture as it was.
    if (i < 0 || i > 3) {
        eng::Log::write("Star error");
        return;
    }
    if (currentStarDisplay) currentStarDisplay->sprite = *pictures[i];
}

} // namespace game
