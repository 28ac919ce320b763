#pragma once
#include <functional>
#include <memory>
#include <string>

namespace httplib {
class Server;
struct Request;
struct Response;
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

    // Serves the files of `folder` (the web build's site) under /play/, so that the game in a
    // browser and its board share one origin; false when there is no such folder.
    bool serveSite(const std::string& folder);
    // Lets pages from `origin` ("https://game.example", or "*" for any) call the board from a
    // browser: CORS headers on every reply to them, and answers to their preflight requests.
    // Without it, no page of another origin may.
    void allowOrigin(const std::string& origin);

private:
    void route();
    // Adds the CORS headers for a request from an allowed origin; true for its preflight.
    bool shareWith(const httplib::Request& req, httplib::Response& res) const;

    BoardService& service_;
    RateLimiter& limiter_;
    LogLine log_;
    std::unique_ptr<httplib::Server> http_;
    std::string allowedOrigin_;
};

} // namespace board
