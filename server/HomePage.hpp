#pragma once
#include "server/BoardStore.hpp"

#include <string>

namespace board {

// The board's page for a browser: the leaders of the game's board as a table.
std::string renderHomePage(const Listing& leaders);

// Text made safe to stand inside HTML.
std::string escapeHtml(const std::string& text);

} // namespace board
