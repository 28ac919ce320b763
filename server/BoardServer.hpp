#pragma once
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
}

namespace board {

class BoardService;
class RateLimiter;

// The board over HTTP: routes of the wire contract, the per-address limit, JSON bodies for
// every refusal, and one log line per request (address, method, path, status, time; never
// a body, so never a token).
class BoardServer {
public:
    using LogLine = std::function<void(const std::string&)>; // called from many threads at once

    BoardServer(BoardService& service, RateLimiter& limiter, LogLine log, int threads);
    ~BoardServer();
    BoardServer(const BoardServer&) = delete;
    BoardServer& operator=(const BoardServer&) = delete;

    // Binds to `port` (0: any free one) and returns the port, or -1.
    int bind(const std::string& host, int port);
    // Serves until stop().
    void run();
    void stop();
    bool running() const;

private:
    void route();

    BoardService& service_;
    RateLimiter& limiter_;
    LogLine log_;
    std::unique_ptr<httplib::Server> http_;
};

} // namespace board
