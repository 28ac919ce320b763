// The service program killed with SIGKILL while it is posting loses no acknowledged score.
#include "BoardHarness.hpp"
#include "support/ChildProcess.hpp"
#include "RedisServers.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <regex>
#include <thread>

using nlohmann::json;

namespace {

// The real plinkora-board program on a free port, over the given store.
class BoardProgram {
public:
    // Starts the program on port 0 and learns the real port from what it prints. Each run writes
    // to its own file, since a restarted program would otherwise find the port of the killed one
    // in the old text.
    BoardProgram(const std::string& kind, const std::string& folder) : output_(folder + "/board-" + std::to_string(++runs_) + ".log") {
        std::vector<std::string> argv{PLINKORA_BOARD_BINARY, "--port", "0", "--rate-limit", "0", "--threads", "16"};
        if (kind == "sqlite") argv.insert(argv.end(), {"--db", folder + "/boards.db"});
        if (kind == "redis") argv.insert(argv.end(), {"--redis", board_test::RedisServers::get().single()});
        if (kind == "cluster") argv.insert(argv.end(), {"--redis", board_test::RedisServers::get().cluster().front()});
        process_ = std::make_unique<board_test::ChildProcess>(argv, output_);
        const std::regex listening(R"(listening on http://127\.0\.0\.1:(\d+))");
        // The whole file is read again on each try, until the listening line has appeared in it.
        const bool started = board_test::waitUntil([&] {
            std::ifstream in(output_);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            std::smatch found;
            if (!std::regex_search(text, found, listening)) return false;
            port = std::stoi(found[1]);
            return true;
        });
        if (!started) throw std::runtime_error("plinkora-board did not start; see " + output_);
    }

    void kill() {
        // SIGKILL can't be caught, so the program gets no chance to flush or close anything.
        // Waiting for its end keeps the old process from still holding the store when the next one
        // opens it. With the Redis kinds, only the board program dies, not the Redis server.
        process_->kill(SIGKILL);
        process_->wait();
    }

    int port = 0;

private:
    static inline int runs_ = 0;
    std::string output_;
    std::unique_ptr<board_test::ChildProcess> process_;
};

class BoardKill : public ::testing::TestWithParam<std::string> {};

TEST_P(BoardKill, KilledWhilePostingTheServiceLosesNoAcknowledgedScore) {
    const std::string folder = std::filesystem::temp_directory_path() / ("plinkora-kill-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string board = board_test::freshBoard();
    auto program = std::make_unique<BoardProgram>(GetParam(), folder);

    std::mutex ackedMutex;
    std::map<std::string, int> acked; // the highest score each name had acknowledged
    std::atomic<int> acknowledgements{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 8; ++t)
        posters.emplace_back([&, t] {
            httplib::Client client("127.0.0.1", program->port);
            client.set_keep_alive(true);
            const std::string player = "killed" + std::to_string(t);
            const auto reg = client.Post("/boards/" + board + "/register", json{{"name", player}, {"score", 0}}.dump(),
                                         "application/json");
            if (!reg || reg->status != 201) return;
            const std::string token = json::parse(reg->body)["token"];
            // Scores climb to 298, the highest the board takes. Eight posters could collect 2384
            // acknowledgements, so the kill after 400 lands while they are still posting.
            for (int score = 1; score <= 298; ++score) {
                const json body{{"name", player}, {"score", score}, {"token", token}};
                const auto res = client.Post("/boards/" + board + "/scores", body.dump(), "application/json");
                if (!res || res->status != 200) return; // the service is gone
                std::lock_guard lock(ackedMutex);
                // A score counts only once its 200 has arrived. One that was stored but whose
                // reply was lost is not in the map.
                acked[player] = json::parse(res->body)["score"];
                ++acknowledgements;
            }
        });
    ASSERT_TRUE(board_test::waitUntil([&] { return acknowledgements >= 400; }, 600));
    program->kill();
    // After the joins nobody else touches the map, so it is read without the lock below.
    for (std::thread& poster : posters) poster.join();
    // Each name needs at least one acknowledged score, or the check after the restart would pass
    // over it.
    ASSERT_EQ(acked.size(), 8u);

    BoardProgram restarted(GetParam(), folder);
    httplib::Client client("127.0.0.1", restarted.port);
    for (const auto& [player, score] : acked) {
        const auto res = client.Get("/boards/" + board + "/entries/" + player);
        ASSERT_TRUE(res && res->status == 200) << player;
        // The stored score may be higher than the acknowledged one: if 50 was acknowledged and 51
        // was stored just before the kill, 51 is right and 49 is a loss.
        EXPECT_GE(json::parse(res->body)["score"].get<int>(), score) << player;
    }
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

INSTANTIATE_TEST_SUITE_P(Stores, BoardKill, board_test::kStoreKinds, board_test::storeName);

} // namespace
