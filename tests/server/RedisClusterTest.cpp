// The service against a three-node Redis Cluster: one board's keys on one node, MOVED followed.
#include "BoardHarness.hpp"
#include "RedisServers.hpp"
#include "server/RedisCluster.hpp"
#include "server/RedisStore.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using board_test::RedisServers;

TEST(RedisCluster, KeySlotsAgreeWithTheCluster) {
    const std::string node = RedisServers::get().cluster().front();
    for (const std::string key : {"foo", "plinkora:{stars}:scores", "plinkora:{stars}:tokens", "{}x", "a{b}{c}",
                                   "{unclosed", "\xC3\xA4{\xF0\x9F\x98\x80}"}) {
        EXPECT_EQ(std::to_string(board::RedisCluster::slotOf(key)), board_test::redisAnswer(node, {"CLUSTER", "KEYSLOT", key}))
            << key;
    }
}

// The service talks to the first node only; boards whose slot lives on another node work
// through MOVED replies, and each board's two keys sit on one node.
TEST(RedisCluster, BoardsOnEveryNodeWorkThroughTheFirstNode) {
    board_test::BoardHarness service("cluster");
    const std::vector<std::string> nodes = RedisServers::get().cluster();
    std::set<std::string> nodesUsed;
    for (int i = 0; i < 12; ++i) {
        const std::string board = board_test::freshBoard();
        const std::string token = service.registerName(board, "Mira", 10).body.value("token", "");
        ASSERT_EQ(service.postScore(board, "Mira", 20, token).status, 200) << board;
        ASSERT_EQ(service.listing(board, "Mira").body["own"]["score"], 20) << board;
        std::set<std::string> holders;
        for (const std::string& node : nodes)
            for (const std::string& key : {"plinkora:{" + board + "}:scores", "plinkora:{" + board + "}:tokens"})
                if (board_test::redisAnswer(node, {"EXISTS", key}) == "1") holders.insert(node);
        EXPECT_EQ(holders.size(), 1u) << board;
        nodesUsed.insert(holders.begin(), holders.end());
    }
    EXPECT_GT(nodesUsed.size(), 1u) << "twelve boards all hashed to one node";
}

} // namespace

namespace {

// The start-up check asks every node that serves slots, not only the one it was given.
TEST(RedisCluster, TheDurabilityCheckAsksEveryPrimary) {
    const std::vector<std::string> nodes = RedisServers::get().cluster();
    board::RedisCluster cluster(nodes.front());
    std::vector<std::string> primaries = cluster.primaries();
    std::sort(primaries.begin(), primaries.end());
    std::vector<std::string> expected = nodes;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(primaries, expected);
    board::RedisStore store(nodes.front());
    EXPECT_EQ(store.durabilityProblem(), "");
    board_test::redisAnswer(nodes.back(), {"CONFIG", "SET", "appendfsync", "no"});
    EXPECT_NE(store.durabilityProblem().find(nodes.back()), std::string::npos);
    board_test::redisAnswer(nodes.back(), {"CONFIG", "SET", "appendfsync", "everysec"});
}

} // namespace
