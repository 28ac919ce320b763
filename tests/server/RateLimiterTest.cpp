#include "server/RateLimiter.hpp"

#include <gtest/gtest.h>

namespace {

// Many addresses make the limiter drop the ones it no longer needs (full buckets, at most
// once a second); an address that has used up its requests must not be among them, or it
// would start afresh.
TEST(RateLimiter, ForgettingIdleAddressesNeverFreesABusyOne) {
    double now = 100;
    board::RateLimiter limiter(2, [&] { return now; }); // two requests, two more a second
    const auto crowd = [&](const std::string& prefix) {
        for (int i = 0; i < 10000; ++i) EXPECT_TRUE(limiter.allow(prefix + std::to_string(i)));
    };
    crowd("a");
    now = 101.2; // the first crowd's buckets are full: forgotten at the next request
    EXPECT_TRUE(limiter.allow("busy"));
    crowd("b");
    now = 101.9;
    EXPECT_TRUE(limiter.allow("busy"));
    EXPECT_TRUE(limiter.allow("busy"));
    EXPECT_FALSE(limiter.allow("busy"));
    now = 102.5; // the second crowd is full and forgotten; "busy" has 1.2 requests back
    EXPECT_TRUE(limiter.allow("busy"));
    EXPECT_FALSE(limiter.allow("busy")) << "a forgotten address would have had two requests";
}

TEST(RateLimiter, ZeroMeansNoLimit) {
    board::RateLimiter limiter(0, [] { return 0.0; });
    for (int i = 0; i < 1000; ++i) EXPECT_TRUE(limiter.allow("10.0.0.1"));
}

} // namespace
