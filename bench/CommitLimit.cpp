// The SQLite store's own limit for score posts: THREADS threads post straight into the store
// (its group commits, no HTTP) for SECONDS on a board of NAMES names, as the service's
// requests would. Set beside bench/board-bench.sh's posts, it shows what the service adds.
//   commit-bench FILE NAMES THREADS SECONDS
#include "server/SqlStatement.hpp"
#include "server/SqliteStore.hpp"
#include "server/Token.hpp"

#include <algorithm>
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
    // Each post's time, per thread, so the store's own latency stands beside the service's.
    std::vector<std::vector<double>> millis(static_cast<size_t>(threads));
    const auto end = std::chrono::steady_clock::now() + seconds;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&, t] {
            for (int lap = 1; std::chrono::steady_clock::now() < end; ++lap)
                for (int i = t; i < names && std::chrono::steady_clock::now() < end; i += threads) {
                    const auto start = std::chrono::steady_clock::now();
                    store.postScore("stars", nameOf(i), std::min(i % 150 + lap, 298), hash);
                    millis[static_cast<size_t>(t)].push_back(
                        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
                    ++posts;
                }
        });
    for (std::thread& thread : pool) thread.join();
    std::vector<double> all;
    for (const std::vector<double>& some : millis) all.insert(all.end(), some.begin(), some.end());
    std::sort(all.begin(), all.end());
    const auto at = [&](double share) { return all.empty() ? 0.0 : all[static_cast<size_t>(share * static_cast<double>(all.size() - 1))]; };
    std::printf("RESULT commit posts=%lld per_second=%.0f p50_ms=%.2f p99_ms=%.2f max_ms=%.2f\n", posts.load(),
                static_cast<double>(posts.load()) / static_cast<double>(seconds.count()), at(0.5), at(0.99), at(1.0));
    return 0;
}
