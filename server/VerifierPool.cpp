#include "server/VerifierPool.hpp"

#include "server/StoreError.hpp"

namespace board {
namespace {

constexpr auto kIdleWait = std::chrono::milliseconds(50);
constexpr auto kTroubleWait = std::chrono::milliseconds(500);

} // namespace

VerifierPool::VerifierPool(LevelStore& store, const LineReplayer& replayer, int threads, const std::string& name,
                           LogLine log)
    : store_(store), replayer_(replayer), log_(std::move(log)) {
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this, verifier = name + "-" + std::to_string(i)] { verify(verifier); });
}

VerifierPool::~VerifierPool() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    stop_.notify_all();
    for (std::thread& thread : threads_) thread.join();
}

// A replay that fails in an unforeseen way refuses its line rather than stopping the thread.
Verdict VerifierPool::judged(const LevelPost& post) const {
    try {
        return replayer_.replay(post);
    } catch (const std::exception& e) {
        log_(std::string("a replay failed: ") + e.what());
        return {false, "the replay failed", 0, 0};
    }
}

bool VerifierPool::rest(std::chrono::milliseconds time) {
    std::unique_lock lock(mutex_);
    return !stop_.wait_for(lock, time, [this] { return stopping_; });
}

void VerifierPool::verify(const std::string& verifier) {
    for (;;) {
        {
            std::lock_guard lock(mutex_);
            if (stopping_) return;
        }
        try {
            const std::optional<Work> work = store_.takeWork(verifier);
            if (!work) {
                if (!rest(kIdleWait)) return;
                continue;
            }
            const Verdict verdict = judged(work->post);
            store_.record(*work, verdict);
            log_(verifier + ": Level" + std::to_string(work->post.level) + " entry " + work->id + " " +
                 (verdict.verified ? "verified" : "refused: " + verdict.reason));
        } catch (const StoreError& e) {
            log_(verifier + ": " + e.what());
            if (!rest(kTroubleWait)) return;
        }
    }
}

} // namespace board
