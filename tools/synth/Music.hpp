#pragma once
#include "Clip.hpp"

// The music loops. Each is exactly a whole number of bars and repeats seamlessly.
namespace synth::music {

// Main menu: calm, 90 bpm, six bars of mallet melody over a soft pad.
Clip menuLoop();
// In a level: livelier, 120 bpm, eight bars with bass, arpeggio, lead and drums.
Clip levelLoop();

}  // namespace synth::music
