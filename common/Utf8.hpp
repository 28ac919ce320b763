#pragma once
#include <cstddef>
#include <optional>
#include <string>

namespace common {

// The one UTF-8 decoder of the game, its engine and the leaderboard service. Well-formed
// means the standard's own sense: no overlong form, no UTF-16 half, nothing past U+10FFFF.
class Utf8 {
public:
    Utf8() = delete;

    // The length of the well-formed sequence that starts at byte `at`, or 0 when none does.
    static size_t sequenceLength(const std::string& text, size_t at);
    // The bytes of the character at `at`: a well-formed sequence, or one byte of a broken one.
    static size_t characterLength(const std::string& text, size_t at);
    // The code points of the text, or nothing when any sequence in it is broken.
    static std::optional<std::u32string> decode(const std::string& text);
    // The characters of the text, as `characterLength` steps through it.
    static size_t characterCount(const std::string& text);
    // The first `count` characters of the text, counted as `characterCount` does.
    static std::string firstCharacters(const std::string& text, size_t count);
};

} // namespace common
