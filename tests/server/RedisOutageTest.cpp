// A Redis server that goes away or stalls: requests get a JSON 503 and change nothing, the
// log line says why, what was acknowledged survives, a registration can be sent again, and
// the service carries on once Redis is back on its address.
#include "BoardHarness.hpp"
#include "RedisServers.hpp"
#include "server/RedisCluster.hpp"
#include "server/RedisStore.hpp"
#include "server/StoreError.hpp"

#include <gtest/gtest.h>
#include <hiredis/hiredis.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

using nlohmann::json;
using namespace std::chrono_literals;

// A Redis server of the test's own, in a folder of its own.
class OwnRedis : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(folder);
        redis = board_test::startRedisServer(port, folder);
    }
    void TearDown() override {
        if (redis) redis->kill(SIGCONT);
        redis.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    std::string address() const { return "127.0.0.1:" + std::to_string(port); }
    // Stops the server for `pause` from another thread, as a machine under swap would.
    std::thread stall(std::chrono::milliseconds pause) {
        redis->kill(SIGSTOP);
        return std::thread([this, pause] {
            std::this_thread::sleep_for(pause);
            redis->kill(SIGCONT);
        });
    }

    const std::string folder = std::filesystem::temp_directory_path() /
                               ("plinkora-outage-" + std::to_string(getpid()) + "-" +
                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const int port = board_test::freePort();
    std::unique_ptr<board_test::ChildProcess> redis;
};

using RedisOutage = OwnRedis;

TEST_F(RedisOutage, RequestsGet503WhileRedisIsDownAndWorkAgainOnceItIsBack) {
    board::RedisStore store(address());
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
        EXPECT_NE(reply.note.find(address()), std::string::npos) << reply.note;
    }

    // The acknowledged registration was in the server's log: it comes back with it.
    redis = board_test::startRedisServer(port, folder);
    EXPECT_EQ(json::parse(service.entry(board, "Mira").body)["score"], 10);
    EXPECT_EQ(service.registerName(board, R"({"name": "Otto", "score": 12})").status, 201);
    EXPECT_EQ(json::parse(service.entry(board, "Otto").body)["place"], 1);
}

// The stall outlasts the first try, so the store sends the registration again; the first
// then runs too, once Redis wakes. The player still gets the name.
TEST_F(RedisOutage, ARegistrationSentTwiceThroughAStallStillGivesThePlayerTheName) {
    board::RedisStore store(address(), 1000ms);
    board::BoardService service(store);
    const std::string board = board_test::freshBoard();
    const std::string secret(64, 'e');
    const std::string body = json{{"name", "Mira"}, {"score", 10}, {"secret", secret}}.dump();
    std::thread waking = stall(1500ms);
    const board::Reply reply = service.registerName(board, body);
    waking.join();
    EXPECT_EQ(reply.status, 201) << reply.body << " " << reply.note;
    // Sent once more by the player (after a 503, or again now), the same secret still wins.
    const board::Reply again = service.registerName(board, body);
    EXPECT_EQ(again.status, 201) << again.body;
    EXPECT_EQ(json::parse(again.body)["token"], secret);
    EXPECT_EQ(json::parse(service.listing(board, std::nullopt).body)["total"], 1);
}

TEST_F(RedisOutage, ACommandThatIsNotSafeToRepeatIsSentOnlyOnce) {
    board::RedisCluster redisClient(address(), 500ms);
    std::thread waking = stall(1500ms);
    EXPECT_THROW(redisClient.command({"INCR", "counted"}, "counted", board::RedisCluster::Repeat::Never),
                 board::StoreError);
    waking.join();
    EXPECT_EQ(board_test::redisAnswer(address(), {"GET", "counted"}), "1");
}

// The service program refuses a Redis that could lose acknowledged writes, unless told to
// accept that.
TEST_F(RedisOutage, TheServiceRefusesToStartOnARedisThatDoesNotLogEveryWrite) {
    const int loosePort = board_test::freePort();
    auto loose = board_test::startRedisServer(loosePort, folder, false, false);
    const std::string looseAddress = "127.0.0.1:" + std::to_string(loosePort);
    const std::string output = folder + "/refused.log";
    board_test::ChildProcess refused({PLINKORA_BOARD_BINARY, "--port", "0", "--redis", looseAddress}, output);
    const int status = refused.wait();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    std::ifstream in(output);
    const std::string said((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(said.find("appendonly no"), std::string::npos) << said;
    EXPECT_EQ(said.find("listening"), std::string::npos) << said;

    board_test::redisAnswer(looseAddress, {"CONFIG", "SET", "appendonly", "yes"});
    board_test::redisAnswer(looseAddress, {"CONFIG", "SET", "appendfsync", "no"});
    EXPECT_NE(board::RedisStore(looseAddress).durabilityProblem().find("appendfsync no"), std::string::npos);
    board_test::redisAnswer(looseAddress, {"CONFIG", "SET", "appendfsync", "always"});
    EXPECT_EQ(board::RedisStore(looseAddress).durabilityProblem(), "");
    board_test::redisAnswer(looseAddress, {"CONFIG", "SET", "appendonly", "no"});

    const std::string acceptedOutput = folder + "/accepted.log";
    board_test::ChildProcess accepted(
        {PLINKORA_BOARD_BINARY, "--port", "0", "--redis", looseAddress, "--accept-redis-data-loss"}, acceptedOutput);
    EXPECT_TRUE(board_test::waitUntil([&] {
        std::ifstream log(acceptedOutput);
        const std::string text((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
        return text.find("listening on") != std::string::npos;
    }));
}

} // namespace
