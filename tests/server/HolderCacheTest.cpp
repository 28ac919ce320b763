#include "server/HolderCache.hpp"
#include "server/Token.hpp"

#include <gtest/gtest.h>

namespace {

// A confirmed token passes for as long as it is kept, and only that name's own token does.
TEST(HolderCache, KeepsAConfirmedTokenForItsTimeAndNoOtherToken) {
    double now = 10;
    board::HolderCache holders(60, 100, [&] { return now; });
    const std::string mine = board::tokenHash("mine"), other = board::tokenHash("other");
    EXPECT_FALSE(holders.confirmed("ann", mine)) << "nothing is confirmed before the store says so";
    holders.confirm("ann", mine);
    EXPECT_TRUE(holders.confirmed("ann", mine));
    EXPECT_FALSE(holders.confirmed("ann", other)) << "another token for the same name";
    EXPECT_FALSE(holders.confirmed("bob", mine)) << "the same token for another name";
    now = 69.9;
    EXPECT_TRUE(holders.confirmed("ann", mine));
    now = 70;
    EXPECT_FALSE(holders.confirmed("ann", mine)) << "past its time the store is asked again";
}

// Full, it lets go of lapsed names first, then of everything; it never lets a name through
// that was not confirmed.
TEST(HolderCache, StaysWithinItsSizeAndForgetsRatherThanGuesses) {
    double now = 0;
    board::HolderCache holders(60, 3, [&] { return now; });
    const std::string hash = board::tokenHash("t");
    holders.confirm("old", hash);
    now = 100;
    holders.confirm("a", hash);
    holders.confirm("b", hash);
    holders.confirm("c", hash); // full: "old" has lapsed and goes
    EXPECT_TRUE(holders.confirmed("a", hash));
    EXPECT_TRUE(holders.confirmed("c", hash));
    holders.confirm("d", hash); // full of live names: all go, "d" stays
    EXPECT_FALSE(holders.confirmed("a", hash));
    EXPECT_FALSE(holders.confirmed("c", hash));
    EXPECT_TRUE(holders.confirmed("d", hash));
    holders.confirm("d", hash); // a name already kept takes no room
    EXPECT_TRUE(holders.confirmed("d", hash));
}

} // namespace
