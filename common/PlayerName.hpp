#pragma once
#include <string>

namespace common {

// The rule for a player's name, the same in the name fields of the game and on the
// leaderboard service: valid UTF-8, no control characters, 2 to 10 UTF-16 units long, and
// not only white space.
class PlayerName {
public:
    PlayerName() = delete;

    static constexpr int kShortest = 2;
    static constexpr int kLongest = 10;

    static bool isValid(const std::string& name);
};

} // namespace common
