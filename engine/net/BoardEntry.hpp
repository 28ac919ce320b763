#pragma once
#include <string>

namespace eng {

// One name on the web leaderboard.
struct BoardEntry {
    std::string name;
    int score = 0;
    // 1 for the best; equal scores stand in name order.
    int place = 0;

    bool operator==(const BoardEntry&) const = default;
};

} // namespace eng
