// plinkora-board: the game's leaderboard service.
#include "server/BoardOptions.hpp"
#include "server/BoardServer.hpp"
#include "server/BoardService.hpp"
#include "server/LineReplayer.hpp"
#include "server/LogWriter.hpp"
#include "server/RateLimiter.hpp"
#include "server/RedisLevelStore.hpp"
#include "server/RedisStore.hpp"
#include "server/SqliteLevelStore.hpp"
#include "server/SqlStatement.hpp"
#include "server/SqliteStore.hpp"
#include "server/VerifierPool.hpp"
#include "server/StoreError.hpp"

#include <csignal>
#include <iostream>
#include <memory>
#include <pthread.h>
#include <sys/resource.h>
#include <thread>

namespace {

std::unique_ptr<board::BoardStore> openStore(const board::BoardOptions& options) {
    if (!options.redis) return std::make_unique<board::SqliteStore>(options.db);
    auto redis = std::make_unique<board::RedisStore>(*options.redis);
    const std::string problem = redis->durabilityProblem();
    if (problem.empty()) return redis;
    if (!options.acceptRedisDataLoss)
        throw board::StoreError(problem + ": a killed node would lose acknowledged writes. Start Redis with "
                                "appendonly yes and appendfsync everysec (or always), or pass "
                                "--accept-redis-data-loss to serve anyway");
    std::cerr << "plinkora-board: " << problem << "; serving anyway (--accept-redis-data-loss)\n";
    return redis;
}

std::unique_ptr<board::LevelStore> openLevels(const board::BoardOptions& options) {
    if (options.redis) return std::make_unique<board::RedisLevelStore>(*options.redis, options.claimTime);
    return std::make_unique<board::SqliteLevelStore>(options.db, options.claimTime);
}

// Every open connection is a file: allow as many as the system lets this process have.
void allowManyFiles() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur >= files.rlim_max) return;
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

// SIGINT and SIGTERM stop the server from a thread of its own; blocked before any other
// thread starts, so every thread inherits the mask.
sigset_t stopSignals() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    // sigwait needs these signals blocked: left unblocked, their default action would end the
    // process without server.stop().
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    return set;
}

} // namespace

int main(int argc, char** argv) {
    std::string message;
    const std::optional<board::BoardOptions> options = board::BoardOptions::parse(argc, argv, message);
    if (!options) {
        std::cerr << message;
        return 2;
    }
    if (options->help) {
        std::cout << board::BoardOptions::usage();
        return 0;
    }
    const sigset_t signals = stopSignals();
    allowManyFiles();
    board::configureSqlite();
    try {
        std::unique_ptr<board::BoardStore> store = openStore(*options);
        std::unique_ptr<board::LevelStore> levels = openLevels(*options);
        board::BoardService service(*store, levels.get());
        board::RateLimiter limiter(options->rateLimit);
        board::LogWriter logWriter(stderr);
        const auto log = [&](const std::string& line) { logWriter.write(line); };
        board::LineReplayer::Budget budget;
        budget.memoryBytes = options->replayMemoryMiB << 20;
        const board::LineReplayer replayer(
            options->game.empty() ? board::LineReplayer::gameBesideThisProgram() : options->game, options->assets, budget);
        board::VerifierPool verifiers(*levels, replayer, options->verifiers.value_or(options->redis ? 0 : 2),
                                      "board", log);
        board::BoardServer server(service, limiter, log, options->threads, options->limits);
        server.serveSite(options->site);
        server.allowOrigin(options->allowOrigin);
        const int port = server.bind(options->host, options->port);
        if (port < 0) {
            std::cerr << "plinkora-board: cannot listen on " << options->host << ":" << options->port << "\n";
            return 1;
        }
        std::cout << "plinkora-board listening on http://" << options->host << ":" << port << " ("
                  << (options->redis ? "redis " + *options->redis : "sqlite " + options->db) << ")" << std::endl;
        std::thread stopper([&] {
            int received = 0;
            sigwait(&signals, &received);
            server.stop();
        });
        server.run();
        pthread_kill(stopper.native_handle(), SIGTERM);
        stopper.join();
    } catch (const board::StoreError& e) {
        std::cerr << "plinkora-board: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
