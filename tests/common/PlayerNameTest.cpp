#include "common/PlayerName.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct NameCase {
    const char* label;
    std::string name;
    bool valid;
};

TEST(PlayerName, TwoToTenUtf16UnitsOfStrictUtf8WithoutControls) {
    const std::vector<NameCase> cases{
        {"two characters", "Al", true},
        {"ten characters", "Abcdefghij", true},
        {"one character", "A", false},
        {"eleven characters", "Abcdefghijk", false},
        {"spaces count toward the length", " Al ", true},
        {"blanks only", "   ", false},
        {"no-break spaces only", "\xC2\xA0\xC2\xA0", false},
        {"empty", "", false},
        {"ten two-byte characters", "\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4\xC3\xA4", true},
        {"five characters beyond the basic plane are ten units", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", true},
        {"six characters beyond the basic plane are twelve units", "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80", false},
        {"a stray continuation byte", "Al\x80", false},
        {"a cut sequence", "Al\xE2\x82", false},
        {"an overlong slash", "Al\xC0\xAF", false},
        {"an overlong three-byte form", "Al\xE0\x80\xAF", false},
        {"an encoded surrogate", "Al\xED\xA0\x80", false},
        {"past U+10FFFF", "Al\xF4\x90\x80\x80", false},
        {"a byte never used in UTF-8", "Al\xFF", false},
        {"a tab", "Al\tx", false},
        {"a NUL", std::string("Al\0x", 4), false},
        {"DEL", "Al\x7F", false},
        {"a C1 control", "Al\xC2\x9B", false},
        {"the highest code point", "Al\xF4\x8F\xBF\xBF", true},
    };
    for (const NameCase& c : cases) EXPECT_EQ(common::PlayerName::isValid(c.name), c.valid) << c.label;
}

} // namespace
