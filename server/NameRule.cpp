#include "server/NameRule.hpp"

namespace board {
namespace {
constexpr size_t kLongestBoard = 32;
} // namespace

bool isValidBoard(const std::string& board) {
    if (board.empty() || board.size() > kLongestBoard) return false;
    for (char c : board) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

} // namespace board
