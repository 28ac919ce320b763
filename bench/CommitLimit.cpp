// The SQLite store's own limit for score posts: THREADS threads post straight into the store
// (its group commits, no HTTP) for SECONDS on a board of NAMES names, as the service's
// requests would. Set beside bench/board-bench.sh's posts, it shows what the service adds.
//   commit-bench FILE NAMES THREADS SECONDS
#include "server/SqlStatement.hpp"
#include "server/SqliteStore.hpp"
#include "server/Token.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: commit-bench FILE NAMES THREADS SECONDS\n");
        return 2;
    }
    board::configureSqlite();
    board::SqliteStore store(argv[1]);
    const int names = std::atoi(argv[2]), threads = std::atoi(argv[3]);
    const auto seconds = std::chrono::seconds(std::atoi(argv[4]));
    const std::string hash = board::tokenHash("bench");
    const auto nameOf = [](int i) { return "c" + std::to_string(i); };
    std::atomic<int> seeded{0};
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (int i = seeded++; i < names; i = seeded++) store.registerName("stars", nameOf(i), i % 150, hash);
        });
    for (std::thread& thread : pool) thread.join();
    pool.clear();
    std::atomic<long long> posts{0};
    const auto end = std::chrono::steady_clock::now() + seconds;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int lap = 1; std::chrono::steady_clock::now() < end; ++lap)
                for (int i = t; i < names && std::chrono::steady_clock::now() < end; i += threads) {
                    store.postScore("stars", nameOf(i), std::min(i % 150 + lap, 298), hash);
                    ++posts;
                }
        });
    for (std::thread& thread : pool) thread.join();
    std::printf("RESULT commit posts=%lld per_second=%.0f\n", posts.load(),
                static_cast<double>(posts.load()) / static_cast<double>(seconds.count()));
    return 0;
}
