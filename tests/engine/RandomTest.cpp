#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <random>

using eng::Random;

namespace {

// Counts around the places where the method changes course: tiny ranges, powers of two and
// their neighbours, the particle grid's 2^24 + 1 steps and the widest ranges there are.
const std::uint32_t kCounts[] = {1u, 2u, 3u, 5u, 7u, 10u, 64u, 100u, 1000u, (1u << 24) + 1, (1u << 31) - 1, 1u << 31,
                                 (1u << 31) + 1, 4294967295u};

#if defined(__GLIBCXX__)
// Runs and stored lines were made with the GNU library's distributions; the game's own
// draws must give the very same numbers there, word for word.
TEST(RandomDraws, WholeNumbersMatchTheGnuDistributionForEveryCount) {
    for (std::uint32_t count : kCounts) {
        std::mt19937 ours(count), theirs(count);
        std::uniform_int_distribution<std::uint32_t> reference(0, count - 1);
        for (int i = 0; i < 20000; ++i) ASSERT_EQ(Random::below(ours, count), reference(theirs)) << count << " #" << i;
        EXPECT_EQ(ours(), theirs()) << "both streams used the same number of words for " << count;
    }
}

TEST(RandomDraws, RealNumbersMatchTheGnuDistribution) {
    std::mt19937 ours(7u), theirs(7u);
    std::uniform_real_distribution<float> reference(0.f, 1.f);
    for (int i = 0; i < 200000; ++i) ASSERT_EQ(Random::unit(ours), reference(theirs)) << i;
}

TEST(RandomDraws, TheSharedGeneratorMatchesTheGnuDistributions) {
    Random::seed(99u);
    std::mt19937 theirs(99u);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(Random::rangeInt(-3, 4), std::uniform_int_distribution<int>(-3, 3)(theirs)) << i;
        ASSERT_EQ(Random::rangeInt(INT_MIN, INT_MAX), std::uniform_int_distribution<int>(INT_MIN, INT_MAX - 1)(theirs));
        const auto k = std::uniform_int_distribution<std::uint32_t>(0, 1u << 24)(theirs);
        ASSERT_EQ(Random::rangeFloat(2.f, 5.f), 2.f + 3.f * static_cast<float>(k) / static_cast<float>(1u << 24));
    }
}
#endif

TEST(RandomDraws, WholeNumbersStayWithinTheirRangeAndReachBothEnds) {
    Random::seed(3u);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        int v = Random::rangeInt(4, 7);
        ASSERT_GE(v, 4);
        ASSERT_LE(v, 6);
        sawLow |= v == 4;
        sawHigh |= v == 6;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_EQ(Random::rangeInt(5, 5), 5);
    EXPECT_EQ(Random::rangeInt(5, 2), 5);
    for (int i = 0; i < 2000; ++i) {
        int v = Random::rangeInt(INT_MIN, INT_MAX);
        ASSERT_LT(v, INT_MAX);
    }
}

TEST(RandomDraws, RealNumbersStayWithinTheirRange) {
    std::mt19937 stream(1u);
    for (int i = 0; i < 100000; ++i) {
        float u = Random::unit(stream);
        ASSERT_GE(u, 0.f);
        ASSERT_LT(u, 1.f);
    }
    EXPECT_EQ(Random::rangeFloat(2.f, 2.f), 2.f);
}

} // namespace
