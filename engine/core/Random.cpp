#include "engine/core/Random.hpp"

#include <random>

namespace eng {
namespace {
constexpr std::uint32_t kFirstSeed = 12345u;
// The cosmetic stream's seed differs from the level stream's in every bit pattern that
// matters, so the two never run in step.
std::uint32_t cosmeticSeed(std::uint32_t seed) { return seed ^ 0x9E3779B9u; }

std::mt19937& levelStream() {
    static std::mt19937 g(kFirstSeed);
    return g;
}

std::mt19937& cosmeticStream() {
    static std::mt19937 g(cosmeticSeed(kFirstSeed));
    return g;
}

int drawInt(std::mt19937& g, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(g);
}

float drawFloat(std::mt19937& g, float lo, float hiInclusive) {
    if (hiInclusive <= lo) return lo;
    // Draw on a fine integer grid so the upper end itself can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    auto k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(g);
    return lo + (hiInclusive - lo) * static_cast<float>(k) / static_cast<float>(kSteps);
}
} // namespace

void Random::seed(std::uint32_t seed) {
    levelStream().seed(seed);
    cosmeticStream().seed(cosmeticSeed(seed));
}

int Random::rangeInt(int lo, int hiExclusive) { return drawInt(levelStream(), lo, hiExclusive); }
float Random::rangeFloat(float lo, float hiInclusive) { return drawFloat(levelStream(), lo, hiInclusive); }
float Random::value() { return rangeFloat(0.f, 1.f); }

int Random::cosmeticInt(int lo, int hiExclusive) { return drawInt(cosmeticStream(), lo, hiExclusive); }
float Random::cosmeticFloat(float lo, float hiInclusive) { return drawFloat(cosmeticStream(), lo, hiInclusive); }
float Random::cosmeticValue() { return cosmeticFloat(0.f, 1.f); }

} // namespace eng
