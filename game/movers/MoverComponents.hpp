#pragma once

namespace game {

// Registers the level's movers, enemy goo and props by the names scene files use.
void registerHazardComponents();

} // namespace game
