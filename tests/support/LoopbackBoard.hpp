#pragma once
#include <httplib.h>

#include <map>
#include <mutex>
#include <string>
#include <thread>

// A leaderboard service on the loopback interface that speaks the game's wire contract,
// kept in memory and served from its own thread.
class LoopbackBoard {
public:
    LoopbackBoard();
    ~LoopbackBoard();
    LoopbackBoard(const LoopbackBoard&) = delete;
    LoopbackBoard& operator=(const LoopbackBoard&) = delete;

    // Registers `name` for another player, with that score.
    void seed(const std::string& name, int score);
    // Registers `name` as the game would; the token, or "" when refused.
    std::string registerName(const std::string& name, int score) const;
    // The best score under `name`; -1 when nobody holds it.
    int scoreOf(const std::string& name) const;
    // Stops serving: from now on connections are refused.
    void stop();
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    struct Entry {
        int score = 0;
        std::string token;
    };
    void serve();
    std::string listing(const std::string& name);
    int placeOf(const std::string& name) const;

    httplib::Server server_;
    int port_ = 0;
    std::thread thread_;
    std::mutex mutex_;
    std::map<std::string, Entry> board_;
    int tokens_ = 0;
};
