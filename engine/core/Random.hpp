#pragma once
#include <cstdint>

namespace eng {

// The game's one random generator, seedable so that a run repeats exactly. Range ends are
// explicit in the names: whole numbers exclude the upper end, real numbers include it.
class Random {
public:
    static void seed(std::uint32_t seed);
    // A whole number from lo to hiExclusive - 1; lo when the range is empty.
    static int rangeInt(int lo, int hiExclusive);
    // A real number from lo to hiInclusive.
    static float rangeFloat(float lo, float hiInclusive);
    // A real number from 0 to 1 inclusive.
    static float value();
};

} // namespace eng
