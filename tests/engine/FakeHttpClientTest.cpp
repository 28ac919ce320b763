/*
 * Checks the HTTP client double that answers from canned replies and moves only when it is polled.
 * A test cans replies by address, issues a get, then calls poll until the callback has run, so
 * time is counted in polls and no network is involved. A shared helper does that counting for the
 * delivery tests. The others look at the log of requested addresses and at requests made from
 * inside a callback.
 */
#include "engine/net/FakeHttpClient.hpp"

#include <gtest/gtest.h>

namespace {

const std::string kVersionUrl = "https://example.com/version.txt";
const std::string kProbeUrl = "https://example.com/";

// Counts the polls until the reply arrives; -1 when it never does within the limit.
int pollsUntilDelivered(eng::FakeHttpClient& client, const std::string& url, eng::HttpResponse& got) {
    bool delivered = false;
    client.get(url, [&](const eng::HttpResponse& r) {
        got = r;
        delivered = true;
    });
    // A reply delivered inside get() gives 0, which no case expects, so immediate delivery fails
    // the test.
    if (delivered) return 0;
    for (int polls = 1; polls <= 10; ++polls) {
        client.poll();
        if (delivered) return polls;
    }
    return -1;
}

TEST(FakeHttpClient, DeliversTheCannedReplyOnTheRequestedPoll) {
    struct Case {
        int afterPolls;
        int expectedPolls;
    };
    // The last case asks for a delay of 0 polls and still expects 1: the earliest a reply can come
    // is the first poll.
    const Case cases[] = {{1, 1}, {3, 3}, {0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.afterPolls);
        eng::FakeHttpClient client;
        client.respond(kVersionUrl, {200, "1.0.3", ""}, c.afterPolls);
        eng::HttpResponse got;
        EXPECT_EQ(pollsUntilDelivered(client, kVersionUrl, got), c.expectedPolls);
        EXPECT_EQ(got.status, 200);
        EXPECT_EQ(got.body, "1.0.3");
        EXPECT_FALSE(client.busy());
    }
}

TEST(FakeHttpClient, UnknownAddressesGetTheOthersReply) {
    eng::FakeHttpClient offline;
    eng::HttpResponse got;
    EXPECT_EQ(pollsUntilDelivered(offline, kProbeUrl, got), 1);
    EXPECT_FALSE(got.error.empty()) << "with nothing canned the network is down";
    EXPECT_FALSE(got.ok());

    eng::FakeHttpClient online;
    online.respond(kVersionUrl, {200, "1.0.3", ""});
    // Only the version address has its own reply, so the probe address falls through to this one
    // and takes its delay of 2 polls.
    online.respondToOthers({404, "", ""}, 2);
    EXPECT_EQ(pollsUntilDelivered(online, kProbeUrl, got), 2);
    EXPECT_EQ(got.status, 404);
}

TEST(FakeHttpClient, RecordsEveryRequestedAddressInOrder) {
    eng::FakeHttpClient client;
    // A null callback is accepted, and asking for the same address twice is logged twice. One poll
    // then clears all three requests.
    client.get(kProbeUrl, nullptr);
    client.get(kVersionUrl, nullptr);
    client.get(kProbeUrl, nullptr);
    EXPECT_EQ(client.requested(), (std::vector<std::string>{kProbeUrl, kVersionUrl, kProbeUrl}));
    EXPECT_TRUE(client.busy());
    client.poll();
    EXPECT_FALSE(client.busy());
}

TEST(FakeHttpClient, ARequestMadeFromACallbackWaitsForTheNextPoll) {
    eng::FakeHttpClient client;
    client.respond(kProbeUrl, {200, "<html></html>", ""});
    client.respond(kVersionUrl, {200, "1.0.3", ""});
    std::string version;
    client.get(kProbeUrl, [&](const eng::HttpResponse&) {
        client.get(kVersionUrl, [&](const eng::HttpResponse& r) { version = r.body; });
    });
    // This poll runs the probe callback, which queues the version request. Had the same poll gone
    // on to deliver that one too, the version would already be filled in here.
    client.poll();
    EXPECT_TRUE(version.empty());
    client.poll();
    EXPECT_EQ(version, "1.0.3");
}

} // namespace
