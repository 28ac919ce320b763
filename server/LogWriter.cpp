#include "server/LogWriter.hpp"

#include <unistd.h>

namespace board {

LogWriter::LogWriter(std::FILE* out) : out_(out), thread_([this] { writeLoop(); }) {}

LogWriter::~LogWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    gathered_.notify_one();
    thread_.join();
}

// Only a sleeping writer is woken: while it writes, the lines gather for its next turn.
void LogWriter::write(const std::string& line) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        pending_ += line;
        pending_ += '\n';
        wake = waiting_;
        waiting_ = false;
    }
    if (wake) gathered_.notify_one();
}

void LogWriter::writeLoop() {
    std::string writing;
    for (;;) {
        {
            std::unique_lock lock(mutex_);
            waiting_ = pending_.empty() && !stopping_;
            gathered_.wait(lock, [this] { return !pending_.empty() || stopping_; });
            waiting_ = false;
            if (pending_.empty()) return;
            writing.clear();
            writing.swap(pending_);
        }
        std::fwrite(writing.data(), 1, writing.size(), out_);
        std::fflush(out_);
        settleOnDisk();
    }
}

// A log file whose lines pile up unwritten in memory is written out by the system in bursts,
// and on the same disk a burst holds up the store's next commit for a long while. Writing it
// out a little at a time, from this thread, keeps each commit short. A terminal or a pipe
// has nothing to write out, and says so; that is fine.
void LogWriter::settleOnDisk() {
    const auto now = std::chrono::steady_clock::now();
    if (now - lastSettled_ < kSettleEvery) return;
    lastSettled_ = now;
    ::fdatasync(::fileno(out_));
}

} // namespace board
