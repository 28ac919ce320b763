#include "engine/core/Random.hpp"

#include <random>

namespace eng {
namespace {
std::mt19937& generator() {
    static std::mt19937 g(12345u);
    return g;
}
} // namespace

void Random::seed(std::uint32_t seed) { generator().seed(seed); }

int Random::rangeInt(int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hiExclusive - 1)(generator());
}

float Random::rangeFloat(float lo, float hiInclusive) {
    if (hiInclusive <= lo) return lo;
    // Draw on a fine integer grid so the upper end itself can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    auto k = std::uniform_int_distribution<std::uint32_t>(0, kSteps)(generator());
    return lo + (hiInclusive - lo) * static_cast<float>(k) / static_cast<float>(kSteps);
}

float Random::value() { return rangeFloat(0.f, 1.f); }

} // namespace eng
