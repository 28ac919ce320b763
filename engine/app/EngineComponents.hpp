#pragma once

namespace eng {

// Makes every engine component known to scene files (each module's own registration) and
// lets the state dump and the input script see what the modules draw. Safe to call again.
void registerEngineComponents();

} // namespace eng
