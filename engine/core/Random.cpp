#include "engine/core/Random.hpp"

#include <cmath>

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

std::uint32_t word(std::mt19937& stream) { return static_cast<std::uint32_t>(stream() - std::mt19937::min()); }

int drawInt(std::mt19937& stream, int lo, int hiExclusive) {
    if (hiExclusive <= lo) return lo;
    auto count = static_cast<std::uint32_t>(static_cast<std::int64_t>(hiExclusive) - lo);
    return static_cast<int>(static_cast<std::uint32_t>(lo) + Random::below(stream, count));
}

float drawFloat(std::mt19937& stream, float lo, float hiInclusive) {
    if (hiInclusive <= lo) return lo;
    // Draw on a fine integer grid so the upper end itself can come up.
    constexpr std::uint32_t kSteps = 1u << 24;
    auto k = Random::below(stream, kSteps + 1);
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

// Multiply a word by the count and keep the high half; the few low halves that would favour
// some results over others are drawn again (the nearly division-free method, also the one
// the GNU library uses, so runs and stored lines made with it keep their outcomes).
std::uint32_t Random::below(std::mt19937& stream, std::uint32_t count) {
    std::uint64_t product = std::uint64_t{word(stream)} * count;
    auto low = static_cast<std::uint32_t>(product);
    if (low < count) {
        const std::uint32_t threshold = (0u - count) % count;
        while (low < threshold) {
            product = std::uint64_t{word(stream)} * count;
            low = static_cast<std::uint32_t>(product);
        }
    }
    return static_cast<std::uint32_t>(product >> 32);
}

// One word over 2^32, rounded to a float; the few words that round up to 1 give the float
// just below it.
float Random::unit(std::mt19937& stream) {
    const float u = static_cast<float>(word(stream)) / 4294967296.f;
    return u < 1.f ? u : std::nextafter(1.f, 0.f);
}

} // namespace eng
