#pragma once

namespace game {

// Registers portals and level props by the names scene files use.
void registerPropComponents();

} // namespace game
