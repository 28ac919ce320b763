#pragma once
#include <string>

namespace board {

// A new secret for a registered name: 32 random bytes as 64 lower-case hex characters.
std::string newToken();

// What the stores keep instead of a token: its SHA-256 as 64 hex characters.
std::string tokenHash(const std::string& token);

// Compares two hashes in a time that does not depend on where they differ.
bool sameHash(const std::string& a, const std::string& b);

} // namespace board
