#pragma once

namespace game {

// Registers the player's controls (dragging, drawing, swelling and sprinting goo) and the
// falling hazards by the names scene files use.
void registerControlComponents();

} // namespace game
