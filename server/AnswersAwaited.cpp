#include "server/AnswersAwaited.hpp"

namespace board {

void AnswersAwaited::begin() {
    std::lock_guard lock(mutex_);
    ++count_;
}

void AnswersAwaited::end() {
    std::lock_guard lock(mutex_);
    if (--count_ == 0) ended_.notify_all();
}

void AnswersAwaited::waitForAll() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return count_ == 0; });
}

} // namespace board
