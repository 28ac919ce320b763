#include "common/Utf8.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {
using common::Utf8;

struct TextCase {
    const char* label;
    std::string text;
    std::optional<std::u32string> decoded; // nothing for a broken text
    size_t characters;
};

TEST(Utf8, DecodesWellFormedTextAndRefusesBrokenSequences) {
    const std::vector<TextCase> cases{
        {"empty", "", U"", 0},
        {"plain letters", "Goo", U"Goo", 3},
        {"two-byte letters", "\xC3\xA4\xC3\xB6", U"\u00E4\u00F6", 2},
        {"a three-byte sign", "\xE2\x82\xAC!", U"\u20AC!", 2},
        {"beyond the basic plane", "\xF0\x9F\x98\x80", U"\U0001F600", 1},
        {"the highest code point", "\xF4\x8F\xBF\xBF", U"\U0010FFFF", 1},
        {"a stray continuation byte", "A\x80", std::nullopt, 2},
        {"a cut sequence", "A\xE2\x82", std::nullopt, 3},
        {"an overlong slash", "\xC0\xAF", std::nullopt, 2},
        {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt, 3},
        {"an encoded UTF-16 half", "\xED\xA0\x80", std::nullopt, 3},
        {"past U+10FFFF", "\xF4\x90\x80\x80", std::nullopt, 4},
        {"a byte never used", "\xFF", std::nullopt, 1},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(Utf8::decode(c.text), c.decoded) << c.label;
        EXPECT_EQ(Utf8::characterCount(c.text), c.characters) << c.label;
    }
}

TEST(Utf8, SequenceLengthsReadFromAnyByte) {
    const std::string text = "a\xC3\xA4\xE2\x82\xAC\xF0\x9F\x98\x80\x80";
    const std::vector<size_t> lengths{1, 2, 0, 3, 0, 0, 4, 0, 0, 0, 0};
    for (size_t i = 0; i < text.size(); ++i) EXPECT_EQ(Utf8::sequenceLength(text, i), lengths[i]) << "byte " << i;
}

TEST(Utf8, FirstCharactersNeverCutASequence) {
    const std::string text = "\xC3\xA4" "b\xE2\x82\xAC";
    EXPECT_EQ(Utf8::firstCharacters(text, 0), "");
    EXPECT_EQ(Utf8::firstCharacters(text, 1), "\xC3\xA4");
    EXPECT_EQ(Utf8::firstCharacters(text, 2), "\xC3\xA4" "b");
    EXPECT_EQ(Utf8::firstCharacters(text, 3), text);
    EXPECT_EQ(Utf8::firstCharacters(text, 9), text);
}

} // namespace
