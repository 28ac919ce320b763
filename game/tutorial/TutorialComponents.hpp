#pragma once

namespace game {

// Registers the tutorial's components, the explanation pop-up, the rate prompt and the
// version notice by the names scene files use.
void registerTutorialComponents();

} // namespace game
