#pragma once
#include <nlohmann/json.hpp>

#include <string>

namespace board_test {

// A stored winning line of the level bot ("Level12.1": level 12, seed 1).
nlohmann::json storedLine(const std::string& name);

// The moves the line takes on its level and seed, as the game program itself counts them
// when it plays the line headless: what a player posting it would claim.
int movesOf(const std::string& name);

} // namespace board_test
