#pragma once

namespace eng {

// Makes AudioSource known to scene files. Safe to call again.
void registerAudioComponents();

} // namespace eng
