#pragma once

namespace game {

// Registers the tutorial's components by the names scene files use.
void registerTutorialComponents();

} // namespace game
