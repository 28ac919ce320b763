#pragma once

namespace eng {

// Lets the state dump and the input script's clicks see the interface: an element's screen
// rectangle, its text, sprite and colour, a control's state and its bindings.
void registerUiDumpKeys();

} // namespace eng
