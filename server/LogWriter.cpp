#include "server/LogWriter.hpp"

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
    }
}

} // namespace board
