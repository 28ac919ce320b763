#include "common/PlayerName.hpp"

#include "common/Utf8.hpp"

namespace common {
namespace {
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

// The characters a trim removes: the Unicode white space.
bool isWhiteSpace(char32_t c) {
    return (c >= 0x09 && c <= 0x0D) || c == 0x20 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}
} // namespace

bool PlayerName::isValid(const std::string& name) {
    const auto typed = Utf8::decode(name);
    if (!typed) return false;
    int units = 0;
    bool blank = true;
    for (char32_t c : *typed) {
        if (isControl(c)) return false;
        blank = blank && isWhiteSpace(c);
        units += c > 0xFFFF ? 2 : 1; // beyond the basic plane a character takes two units
    }
    return !blank && units >= kShortest && units <= kLongest;
}

} // namespace common
