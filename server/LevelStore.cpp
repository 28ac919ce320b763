#include "server/LevelStore.hpp"

#include <cmath>

namespace board {
namespace {

constexpr int kMap = 1000000; // above the most time left in milliseconds, and the most moves
constexpr int kBossLevels[] = {30, 60};

} // namespace

bool isBossLevel(int level) {
    for (int boss : kBossLevels)
        if (level == boss) return true;
    return false;
}

double rankOf(int level, int moves, int timeLeftMs) {
    const double slower = kMap - 1 - timeLeftMs;
    return isBossLevel(level) ? slower * kMap + moves : static_cast<double>(moves) * kMap + slower;
}

std::pair<int, int> fromRank(int level, double rank) {
    const auto high = static_cast<long long>(std::floor(rank / kMap));
    const auto low = static_cast<long long>(rank) - high * kMap;
    if (isBossLevel(level)) return {static_cast<int>(low), static_cast<int>(kMap - 1 - high)};
    return {static_cast<int>(high), static_cast<int>(kMap - 1 - low)};
}

} // namespace board
