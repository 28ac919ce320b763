#pragma once

namespace game {

// Registers the achievement window, its tokens, the milestone panel and the new-challenge
// badge by the names scene files use.
void registerAchievementComponents();

} // namespace game
