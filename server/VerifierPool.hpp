#pragma once
#include "server/LevelStore.hpp"
#include "server/LineReplayer.hpp"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace board {

// Threads that take pending lines from a level store, replay them and record the verdicts,
// until the pool is destroyed. Thread i of a pool named N verifies as "N-i".
class VerifierPool {
public:
    using LogLine = std::function<void(const std::string&)>;

    VerifierPool(LevelStore& store, const LineReplayer& replayer, int threads, const std::string& name, LogLine log);
    ~VerifierPool();
    VerifierPool(const VerifierPool&) = delete;
    VerifierPool& operator=(const VerifierPool&) = delete;

private:
    void verify(const std::string& verifier);
    Verdict judged(const LevelPost& post) const;
    // Waits `time` or until the pool stops; false once it stops.
    bool rest(std::chrono::milliseconds time);

    LevelStore& store_;
    const LineReplayer& replayer_;
    LogLine log_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopping_ = false;
    std::vector<std::thread> threads_;
};

} // namespace board
