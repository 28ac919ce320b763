#pragma once

namespace eng {

// Lets the state dump and the input script's clicks see what the world renderer draws:
// the screen rectangle of a sprite or world text, its sprite, colour and text.
void registerRenderDumpKeys();

} // namespace eng
