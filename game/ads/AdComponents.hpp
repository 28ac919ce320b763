#pragma once

namespace game {

// Registers the advertising components.
void registerAdComponents();

} // namespace game
