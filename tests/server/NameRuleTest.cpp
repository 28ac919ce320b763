#include "server/NameRule.hpp"

#include <gtest/gtest.h>

namespace {

TEST(NameRule, BoardsAreShortLowerCasePathSegments) {
    // The longest good name has 26 letters and 6 digits, 32 characters; the bad list has the same
    // with one more digit, 33.
    for (const char* good : {"stars", "a", "weekly-2", "x_y", "abcdefghijklmnopqrstuvwxyz012345"})
        EXPECT_TRUE(board::isValidBoard(good)) << good;
    for (const char* bad : {"", "Stars", "st ars", "st/ars", "st.ars", "abcdefghijklmnopqrstuvwxyz0123456", "\xC3\xA4"})
        EXPECT_FALSE(board::isValidBoard(bad)) << bad;
}

} // namespace
