#pragma once
#include "server/BoardServer.hpp"
#include "server/BoardService.hpp"
#include "server/BoardStore.hpp"
#include "server/LevelStore.hpp"
#include "server/LineReplayer.hpp"
#include "server/RateLimiter.hpp"
#include "server/VerifierPool.hpp"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace board_test {

// The stores a board can live in: "sqlite" (a fresh file), "redis" (the plain test server)
// and "cluster" (the test cluster, reached through its first node).
std::unique_ptr<board::BoardStore> openStore(const std::string& kind, const std::string& folder);
// The level boards of the same store; a verifier silent for `claimTime` is taken for dead.
std::unique_ptr<board::LevelStore> openLevels(const std::string& kind, const std::string& folder,
                                              std::chrono::milliseconds claimTime = std::chrono::seconds(30));
// The replay budget of the tests: the service's, without its memory limit when the game is
// sanitized. `replayMemoryFlag` is the same for a verifier program's command line.
board::LineReplayer::Budget replayBudget();
std::string replayMemoryFlag();

// Forgets every level board of a Redis store (tests share its server): each test starts clean.
void clearLevels(const std::string& kind);
inline const auto kStoreKinds = ::testing::Values("sqlite", "redis", "cluster");
inline std::string storeName(const ::testing::TestParamInfo<std::string>& kind) { return kind.param; }

struct Answer {
    int status = 0;
    nlohmann::json body; // null when the body is not JSON
    std::string text;
    std::string contentType;
};

// The real HTTP service in this process on a free loopback port, over one store, with a
// rate limit whose clock stands still until the test moves it, and two verifier threads that
// replay posted lines with the game program on the game's own level files.
class BoardHarness {
public:
    explicit BoardHarness(const std::string& storeKind, double rateLimit = 0, board::HttpLimits limits = {});
    ~BoardHarness();

    Answer get(const std::string& path);
    Answer post(const std::string& path, const std::string& body);

    // Convenience calls on one board; names are percent-encoded for the path.
    Answer registerName(const std::string& board, const std::string& name, int score);
    Answer postScore(const std::string& board, const std::string& name, int score, const std::string& token);
    Answer entry(const std::string& board, const std::string& name);
    Answer listing(const std::string& board, const std::string& name = "");

    void advanceClock(double seconds) { now_ += seconds; }
    std::vector<std::string> logLines();
    std::string folder() const { return folder_; }
    int port() const { return port_; }
    board::BoardServer& server() { return server_; }

private:
    std::string folder_;
    double now_ = 1000;
    std::unique_ptr<board::BoardStore> store_;
    std::unique_ptr<board::LevelStore> levels_;
    board::LineReplayer replayer_;
    board::BoardService service_;
    board::RateLimiter limiter_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
    board::BoardServer server_;
    int port_;
    std::thread serving_;
    httplib::Client client_;
    std::unique_ptr<board::VerifierPool> verifiers_;
};

std::string percentEncoded(const std::string& text);

// A new board name for each use, so tests sharing a Redis server never meet.
std::string freshBoard();

} // namespace board_test
