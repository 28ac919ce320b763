// A Redis server that goes away: requests get a JSON 503 and change nothing, the log line
// says why, and the service carries on once Redis is back on its address.
#include "BoardHarness.hpp"
#include "RedisServers.hpp"
#include "server/RedisStore.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>

namespace {

using nlohmann::json;

TEST(RedisOutage, RequestsGet503WhileRedisIsDownAndWorkAgainOnceItIsBack) {
    const std::string folder = std::filesystem::temp_directory_path() / ("plinkora-outage-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const int port = board_test::freePort();
    auto redis = board_test::startRedisServer(port, folder);

    board::RedisStore store("127.0.0.1:" + std::to_string(port));
    board::BoardService service(store);
    const std::string board = board_test::freshBoard();
    const json first = json::parse(service.registerName(board, R"({"name": "Mira", "score": 10})").body);
    ASSERT_TRUE(first.contains("token"));

    redis->kill(SIGKILL);
    redis->wait();
    for (const board::Reply& reply : {service.registerName(board, R"({"name": "Otto", "score": 10})"),
                                      service.entry(board, "Mira"), service.listing(board, "Mira"), service.homePage()}) {
        EXPECT_EQ(reply.status, 503);
        EXPECT_EQ(json::parse(reply.body), json({{"error", "store unavailable"}}));
        EXPECT_NE(reply.note.find("127.0.0.1:" + std::to_string(port)), std::string::npos) << reply.note;
    }

    // Nothing was saved to disk: the server comes back empty, and the store reconnects.
    redis = board_test::startRedisServer(port, folder);
    EXPECT_EQ(service.registerName(board, R"({"name": "Otto", "score": 12})").status, 201);
    EXPECT_EQ(json::parse(service.entry(board, "Otto").body)["place"], 1);
    redis.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace
