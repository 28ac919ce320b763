#pragma once
#include <string>

namespace board {

// Board names are short path segments: [a-z0-9_-]{1,32}.
bool isValidBoard(const std::string& board);

} // namespace board
