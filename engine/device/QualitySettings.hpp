#pragma once

namespace eng {

// Graphics quality levels 0 to 5: 5 is full; 2 (reduced) drops most particles and trails
// and caps the frame rate.
class QualitySettings {
public:
    static constexpr int kReduced = 2;
    static constexpr int kFull = 5;
    static int level();
    static void setLevel(int level);
    // Share of particles an effect emits at the current level (1 at full quality).
    static float particleShare();
    static bool trailsEnabled();
    // The frame rate a windowed game holds itself to (0: as fast as the display shows).
    static int maxFramesPerSecond();
};

} // namespace eng
