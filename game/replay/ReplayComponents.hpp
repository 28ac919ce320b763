#pragma once

namespace game {

// Registers the components of recording and replaying lines of play.
void registerReplayComponents();

} // namespace game
