#pragma once
#include <condition_variable>
#include <cstddef>
#include <mutex>

namespace board {

// Counts the answers that a handler's own threads still owe to connections, so the
// connections' event loop outlives every one of them.
class AnswersAwaited {
public:
    void begin();
    void end();
    // Returns once every answer begun has ended.
    void waitForAll();

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    size_t count_ = 0;
};

} // namespace board
