#pragma once
#include "server/HttpHandler.hpp"
#include "server/HttpListener.hpp"
#include "server/HttpMessage.hpp"

#include <functional>
#include <string>

namespace board {

class BoardService;
class RateLimiter;
struct HttpTarget;
struct Reply;

// The board over HTTP: routes of the wire contract, the per-address limit, JSON bodies for
// every refusal, and one log line per request (address, method, path, status, time; never
// a body, so never a token).
class BoardServer : public HttpHandler {
public:
    using LogLine = std::function<void(const std::string&)>; // called from many threads at once

    BoardServer(BoardService& service, RateLimiter& limiter, LogLine log, int threads, HttpLimits limits = {});

    // Binds to `port` (0: any free one) and returns the port, or -1.
    int bind(const std::string& host, int port) { return http_.bind(host, port); }
    // Serves until stop().
    void run() { http_.run(); }
    void stop() { http_.stop(); }
    bool running() const { return http_.running(); }

    // Serves the files of `folder` (the web build's site) under /play/, so that the game in a
    // browser and its board share one origin.
    void serveSite(const std::string& folder) { site_ = folder; }
    // Lets pages from `origin` ("https://game.example", or "*" for any) call the board from a
    // browser: CORS headers on every answer to them, and answers to their preflights. Without
    // it only pages of the service's own origin may.
    void allowOrigin(const std::string& origin) { allowedOrigin_ = origin; }

    std::optional<HttpAnswer> beforeBody(const HttpRequest& request) override;
    HttpAnswer answer(const HttpRequest& request) override;
    // Star-board reads from a store that keeps its order in memory.
    bool answersAtOnce(const HttpRequest& request) const override;
    bool answersLater(const HttpRequest& request, AnswerLater later) override;
    HttpAnswer refusal(int status, const std::string& message) override;
    void finished(const HttpRequest& request, const HttpAnswer& sent, long long micros) override;

private:
    Reply route(const std::string& method, const HttpTarget& target, const std::string& body);
    Reply siteFile(const HttpTarget& target) const;
    // Whether a page of `origin` may call the board (CORS).
    bool allowed(const std::string& origin) const;
    // The answer with the CORS headers an allowed origin gets.
    HttpAnswer withOrigin(const std::string& origin, HttpAnswer answer) const;
    Reply routeLevel(const std::string& method, const HttpTarget& target, const std::string& body);

    BoardService& service_;
    RateLimiter& limiter_;
    LogLine log_;
    HttpListener http_;
    std::string site_;
    std::string allowedOrigin_;
};

} // namespace board
