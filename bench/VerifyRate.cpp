// How fast posted lines are verified: replays every stored line of the level bot through the
// service's replayer (the game program, headless, within the replay budget) on THREADS
// threads, ROUNDS times over, and prints replays a second in all and per thread.
//   verify-bench GAME ASSETS THREADS ROUNDS
#include "server/LineReplayer.hpp"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: verify-bench GAME ASSETS THREADS ROUNDS\n");
        return 2;
    }
    const board::LineReplayer replayer(argv[1], argv[2]);
    const int threads = std::atoi(argv[3]), rounds = std::atoi(argv[4]);
    std::vector<board::LevelPost> posts;
    for (const auto& file : fs::directory_iterator(fs::path(argv[2]) / "solutions")) {
        const std::string stem = file.path().stem().string(); // Level12.1
        std::ifstream in(file.path(), std::ios::binary);
        const std::string line((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        posts.push_back({std::atoi(stem.c_str() + 5), "Bench", std::atoll(stem.c_str() + stem.find('.') + 1), -1, line});
    }
    std::atomic<size_t> next{0}, won{0};
    const size_t total = posts.size() * static_cast<size_t>(rounds);
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back([&] {
            for (size_t i = next++; i < total; i = next++) {
                // Claimed moves of -1: every line is replayed to its end and judged; a win
                // shows as the refusal of the claim.
                const board::Verdict verdict = replayer.replay(posts[i % posts.size()]);
                if (verdict.reason.find(" moves, not the ") != std::string::npos) ++won;
            }
        });
    for (std::thread& thread : pool) thread.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("RESULT verify replays=%zu won=%zu seconds=%.2f per_second=%.1f per_thread=%.1f\n", total, won.load(),
                seconds, static_cast<double>(total) / seconds, static_cast<double>(total) / seconds / threads);
    return 0;
}
