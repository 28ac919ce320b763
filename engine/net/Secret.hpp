#pragma once
#include <string>

namespace eng {

// A new secret from the system's own source of randomness (never the game's seeded
// streams): 32 bytes as 64 lower-case hex characters.
std::string newSecret();

} // namespace eng
