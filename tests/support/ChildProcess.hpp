#pragma once
#include <string>
#include <sys/types.h>
#include <vector>

namespace board_test {

// A program started by a test, its output sent to a file. It is killed when the test
// program dies (even by a signal) and stopped by the destructor otherwise.
class ChildProcess {
public:
    ChildProcess(const std::vector<std::string>& argv, const std::string& outputFile);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void kill(int signal);
    // The exit status (as waitpid reports it) once the program has ended.
    int wait();
    bool running() const { return pid_ > 0; }

private:
    pid_t pid_ = -1;
};

// A loopback port nothing listens on right now (and, when asked, neither on port + 10000).
int freePort(bool withBusPort = false);

// Runs a program to its end; true when it exited with 0.
bool runToEnd(const std::vector<std::string>& argv, const std::string& outputFile);

// Polls `ready` up to `attempts` times, 50 ms apart.
template <class Ready> bool waitUntil(Ready ready, int attempts = 200);

} // namespace board_test

#include <thread>

template <class Ready> bool board_test::waitUntil(Ready ready, int attempts) {
    for (int i = 0; i < attempts; ++i) {
        if (ready()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}
