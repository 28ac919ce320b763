#pragma once

namespace eng {

// Makes Animator known to scene files. Safe to call again.
void registerAnimComponents();

} // namespace eng
