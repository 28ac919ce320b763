#include "BoardHarness.hpp"

#include "support/ChildProcess.hpp"
#include "RedisServers.hpp"
#include "server/RedisCluster.hpp"
#include "server/RedisLevelStore.hpp"
#include "server/RedisStore.hpp"
#include "server/SqliteLevelStore.hpp"
#include "server/SqliteStore.hpp"

#include <atomic>
#include <cctype>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

namespace fs = std::filesystem;

namespace board_test {
namespace {

std::string newFolder() {
    static std::atomic<int> count{0};
    const fs::path path = fs::temp_directory_path() /
                          ("plinkora-board-" + std::to_string(getpid()) + "-" + std::to_string(++count));
    // Process ids come round again, so a folder left by an earlier run is cleared first.
    fs::remove_all(path);
    fs::create_directories(path);
    return path.string();
}

Answer answerOf(const httplib::Result& result) {
    Answer out;
    // Without any reply the status stays 0, which no HTTP reply carries.
    if (!result) return out;
    out.status = result->status;
    out.text = result->body;
    out.contentType = result->get_header_value("Content-Type");
    out.body = nlohmann::json::parse(result->body, nullptr, false);
    if (out.body.is_discarded()) out.body = nullptr;
    return out;
}

} // namespace

std::unique_ptr<board::BoardStore> openStore(const std::string& kind, const std::string& folder) {
    if (kind == "redis") return std::make_unique<board::RedisStore>(RedisServers::get().single());
    if (kind == "cluster") return std::make_unique<board::RedisStore>(RedisServers::get().cluster().front());
    return std::make_unique<board::SqliteStore>(folder + "/boards.db");
}

std::unique_ptr<board::LevelStore> openLevels(const std::string& kind, const std::string& folder,
                                              std::chrono::milliseconds claimTime) {
    if (kind == "redis") return std::make_unique<board::RedisLevelStore>(RedisServers::get().single(), claimTime);
    if (kind == "cluster") return std::make_unique<board::RedisLevelStore>(RedisServers::get().cluster().front(), claimTime);
    return std::make_unique<board::SqliteLevelStore>(folder + "/boards.db", claimTime);
}

board::LineReplayer::Budget replayBudget() {
    board::LineReplayer::Budget budget;
#ifdef PLINKORA_SANITIZED
    budget.memoryBytes = 0;
#endif
    return budget;
}

std::string replayMemoryFlag() { return std::to_string(replayBudget().memoryBytes >> 20); }

void clearLevels(const std::string& kind) {
    if (kind == "sqlite") return;
    board::RedisCluster redis(kind == "redis" ? RedisServers::get().single() : RedisServers::get().cluster().front());
    for (int level = 1; level <= board::RedisLevelStore::kLevels; ++level)
        for (const char* part : {"next", "entries", "lines", "board", "best", "work", "claims"}) {
            const std::string key = "plinkora:{level-" + std::to_string(level) + "}:" + part;
            redis.command({"DEL", key}, key, board::RedisCluster::Repeat::Safe);
        }
}

std::string percentEncoded(const std::string& text) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    // The bytes must be unsigned: a negative value is undefined for isalnum and would index
    // kDigits out of range. Byte 0xC3 gives digits 12 and 3, so "%C3".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kDigits[c >> 4];
            out += kDigits[c & 0x0F];
        }
    }
    return out;
}

std::string freshBoard() {
    static std::atomic<int> count{0};
    return "t" + std::to_string(getpid()) + "-" + std::to_string(++count);
}

BoardHarness::BoardHarness(const std::string& storeKind, double rateLimit, board::HttpLimits limits)
    : folder_(newFolder()),
      store_(openStore(storeKind, folder_)),
      levels_((clearLevels(storeKind), openLevels(storeKind, folder_))),
      replayer_(PLINKORA_GAME_BINARY, PLINKORA_ASSETS, replayBudget()),
      service_(*store_, levels_.get()),
      limiter_(rateLimit, [this] { return now_; }),
      server_(service_, limiter_,
              [this](const std::string& line) {
                  std::lock_guard lock(logMutex_);
                  log_.push_back(line);
              },
              8, limits),
      port_(server_.bind("127.0.0.1", 0)),
      serving_([this] { server_.run(); }),
      client_("127.0.0.1", port_),
      verifiers_(std::make_unique<board::VerifierPool>(*levels_, replayer_, 2, "harness", [](const std::string&) {})) {
    client_.set_keep_alive(true);
    client_.set_tcp_nodelay(true);
    // stop() only reaches a server that is already serving.
    if (!waitUntil([this] { return server_.running(); })) throw std::runtime_error("the board did not start");
}

BoardHarness::~BoardHarness() {
    verifiers_.reset();
    client_.stop();
    server_.stop();
    serving_.join();
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
}

Answer BoardHarness::get(const std::string& path) { return answerOf(client_.Get(path)); }

Answer BoardHarness::post(const std::string& path, const std::string& body) {
    return answerOf(client_.Post(path, body, "application/json"));
}

Answer BoardHarness::registerName(const std::string& board, const std::string& name, int score) {
    return post("/boards/" + board + "/register", nlohmann::json{{"name", name}, {"score", score}}.dump());
}

Answer BoardHarness::postScore(const std::string& board, const std::string& name, int score, const std::string& token) {
    return post("/boards/" + board + "/scores",
                nlohmann::json{{"name", name}, {"score", score}, {"token", token}}.dump());
}

Answer BoardHarness::entry(const std::string& board, const std::string& name) {
    return get("/boards/" + board + "/entries/" + percentEncoded(name));
}

Answer BoardHarness::listing(const std::string& board, const std::string& name) {
    return get("/boards/" + board + "/entries" + (name.empty() ? "" : "?name=" + percentEncoded(name)));
}

std::vector<std::string> BoardHarness::logLines() {
    std::lock_guard lock(logMutex_);
    return log_;
}

} // namespace board_test
