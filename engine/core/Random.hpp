#pragma once
#include <cstdint>
#include <random>

namespace eng {

// The game's random streams, seedable so that a run repeats exactly. Range ends are
// explicit in the names: whole numbers exclude the upper end, real numbers include it.
// Everything that changes play (hazards, enemies, level events) draws from the level
// stream; what only looks or sounds different (sounds, effects, skins, faces, ads) draws
// from the cosmetic stream, so that a grab's sound never shifts when or where a level's
// events come.
class Random {
public:
    // Seeds both streams from one seed.
    static void seed(std::uint32_t seed);
    // A whole number from lo to hiExclusive - 1; lo when the range is empty.
    static int rangeInt(int lo, int hiExclusive);
    // A real number from lo to hiInclusive.
    static float rangeFloat(float lo, float hiInclusive);
    // A real number from 0 to 1 inclusive.
    static float value();

    // The same draws from the cosmetic stream.
    static int cosmeticInt(int lo, int hiExclusive);
    static float cosmeticFloat(float lo, float hiInclusive);
    static float cosmeticValue();

    // The draws themselves, on any stream of 32-bit words. They are written out here rather
    // than left to the standard library's distributions, whose methods differ from one
    // library to the next: the same seed gives the same run on every platform.
    // A whole number from 0 to count - 1; count must be at least 1.
    static std::uint32_t below(std::mt19937& stream, std::uint32_t count);
    // A real number from 0 up to, never reaching, 1.
    static float unit(std::mt19937& stream);
};

} // namespace eng
