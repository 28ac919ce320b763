#pragma once

namespace game {

// Registers every game component with the engine, by the name scene files use.
void registerGameComponents();

} // namespace game
