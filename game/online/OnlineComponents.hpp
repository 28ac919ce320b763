#pragma once

namespace game {

// Registers the connectivity probe and the leaderboard screen by the names scene files use.
void registerOnlineComponents();

} // namespace game
