#pragma once
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace board {

// The request log: lines handed in from any thread are written, in the order handed in, by
// a thread of its own that writes whatever has gathered in one go, so no request waits on
// the log's file or on another request's line. Everything handed in is written before the
// writer is destroyed.
class LogWriter {
public:
    explicit LogWriter(std::FILE* out);
    ~LogWriter();
    LogWriter(const LogWriter&) = delete;
    LogWriter& operator=(const LogWriter&) = delete;

    void write(const std::string& line);

private:
    void writeLoop();
    void settleOnDisk();

    static constexpr std::chrono::milliseconds kSettleEvery{50};

    std::FILE* out_;
    std::mutex mutex_;
    std::condition_variable gathered_;
    std::string pending_; // lines not yet written, each ended by a newline
    bool waiting_ = false; // the writer sleeps until it is woken
    bool stopping_ = false;
    std::chrono::steady_clock::time_point lastSettled_{};
    std::thread thread_;
};

} // namespace board
