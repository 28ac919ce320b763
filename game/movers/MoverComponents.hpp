#pragma once

namespace game {

// Registers the level's movers: wanderers, chasers, fleers, orbiters and the shuttling goo by the names scene files use.
void registerMoverComponents();

} // namespace game
