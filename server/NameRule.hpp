#pragma once
#include <string>

namespace board {

// The game's rule for player names, applied to text that came over the network: valid
// UTF-8, no control characters, 2 to 10 UTF-16 units long, not only white space.
bool isValidName(const std::string& name);

// Board names are short path segments: [a-z0-9_-]{1,32}.
bool isValidBoard(const std::string& board);

} // namespace board
