#pragma once

namespace game {

// Registers the main menu, the settings panel, the rate prompt, the version notice and the
// small interface behaviours by the names scene files use.
void registerMenuComponents();

} // namespace game
