#pragma once
#include "server/HttpMessage.hpp"

#include <optional>
#include <string>

namespace board {

// The service's command line.
struct BoardOptions {
    std::string host = "127.0.0.1";
    int port = 8080;
    std::string db = "plinkora-board.db";
    std::optional<std::string> redis; // HOST:PORT of a Redis server or of any node of a cluster
    double rateLimit = 20;            // requests a second per client address; 0: no limit
    // Requests answered at once. Answers that wait on the store are short on one machine; more
    // workers than this only pay for waking each other.
    int threads = 16;
    HttpLimits limits;
    std::string site;                 // a folder served under /play/ (the web build's site)
    std::string allowOrigin;          // pages of this origin ("*": any) may call from a browser
    bool acceptRedisDataLoss = false; // serve from a Redis that does not log every write
    std::optional<int> verifiers;     // threads replaying lines in the service (default 2 on SQLite, 0 on Redis)
    std::string game;                 // the game program lines are replayed with ("" : the one beside the service)
    std::string assets;               // the level files ("": the game's own)
    std::chrono::milliseconds claimTime{30000}; // a verifier silent this long is taken for dead
    size_t replayMemoryMiB = 2048;              // memory of one replay; 0: no limit
    bool help = false;

    // The options, or nothing after writing the reason to `message`.
    static std::optional<BoardOptions> parse(int argc, char** argv, std::string& message);
    static const char* usage();
};

} // namespace board
