#pragma once

namespace game {

// Registers the enemy goo and jellies by the names scene files use.
void registerEnemyComponents();

} // namespace game
