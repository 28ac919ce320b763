/*
 * Decides whether player and board names are acceptable, without changing them. A player name is
 * decoded to code points first, because its rules concern characters and UTF-16 length; a board
 * name allows a few ASCII characters and is checked byte by byte.
 */
#include "server/NameRule.hpp"

#include <optional>
#include <vector>

namespace board {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 10;
constexpr size_t kLongestBoard = 32;

// The code points of a UTF-8 text, or nothing when any sequence is broken, overlong, a
// surrogate or past U+10FFFF.
std::optional<std::vector<char32_t>> decodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t c = 0;
        // The lowest code point that needs this many bytes. E0 80 80 decodes to 0, below 0x800,
        // and is refused as overlong.
        char32_t smallest = 0;
        if (lead < 0x80) {
            length = 1, c = lead;
        } else if (lead >= 0xC2 && lead < 0xE0) {
            length = 2, c = lead & 0x1F, smallest = 0x80;
        } else if (lead >= 0xE0 && lead < 0xF0) {
            length = 3, c = lead & 0x0F, smallest = 0x800;
        } else if (lead >= 0xF0 && lead < 0xF5) {
            length = 4, c = lead & 0x07, smallest = 0x10000;
        } else {
            // Bytes 0x80 to 0xC1 are continuations or could start only overlong forms; from 0xF5
            // on the result would pass U+10FFFF.
            return std::nullopt;
        }
        // Must come before the loop, which reads text[i + k] without a bounds check.
        if (i + length > text.size()) return std::nullopt;
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            // Appends six bits per continuation byte: C3 A9 starts as 3 and becomes 0xE9.
            c = (c << 6) | (next & 0x3F);
        }
        if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
        out.push_back(c);
        i += length;
    }
    return out;
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters a trim removes: the Unicode white space.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

} // namespace

bool isValidName(const std::string& name) {
    const auto typed = decodeUtf8(name);
    if (!typed) return false;
    int units = 0;
    bool blank = true;
    for (char32_t c : *typed) {
        if (isControl(c)) return false;
        // Stays true for an empty name too, and turns false for good at the first character that
        // is not white space.
        blank = blank && isWhiteSpace(c);
        // Code points above 0xFFFF take a surrogate pair in UTF-16, so five emoji of one code
        // point each fill the limit of 10.
        units += c > 0xFFFF ? 2 : 1;
    }
    return !blank && units >= kShortestName && units <= kLongestName;
}

bool isValidBoard(const std::string& board) {
    if (board.empty() || board.size() > kLongestBoard) return false;
    for (char c : board) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!allowed) return false;
    }
    return true;
}

} // namespace board
