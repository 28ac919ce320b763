#pragma once

namespace game {

// Registers the two bosses, their health bar and the laser cannons by the names scene files use.
void registerBossComponents();

} // namespace game
