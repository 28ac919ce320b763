#include "server/BoardServer.hpp"

#include "server/BoardService.hpp"
#include "server/RateLimiter.hpp"

#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>

namespace board {
namespace {

// Keep-alive clients (the game, a load generator) may send many requests on one connection.
constexpr size_t kRequestsPerConnection = 100000;

using SteadyClock = std::chrono::steady_clock;

// Set when a request's routing starts, read when its line is logged (same thread).
thread_local SteadyClock::time_point requestStart;
thread_local std::string requestNote;

void send(httplib::Response& res, const Reply& reply) {
    requestNote = reply.note;
    res.status = reply.status;
    res.set_content(reply.body, reply.contentType.c_str());
}

// A path as it may stand in a log line: bytes that could break the line are shown as \xNN.
std::string printable(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c >= 0x20 && c != 0x7F && c != '\\') {
            out += static_cast<char>(c);
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", c);
            out += escaped;
        }
    }
    return out;
}

std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
    return text;
}

std::string refusalFor(int status) {
    switch (status) {
    case 404: return "not found";
    case 405: return "method not allowed";
    case 413: return "body too large";
    default: return "bad request";
    }
}

} // namespace

BoardServer::BoardServer(BoardService& service, RateLimiter& limiter, LogLine log, int threads)
    : service_(service), limiter_(limiter), log_(std::move(log)), http_(std::make_unique<httplib::Server>()) {
    http_->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http_->set_keep_alive_max_count(kRequestsPerConnection);
    http_->set_payload_max_length(BoardService::kLargestBody);
    http_->set_tcp_nodelay(true); // small replies go out at once
    route();
}

BoardServer::~BoardServer() = default;

int BoardServer::bind(const std::string& host, int port) {
    if (port == 0) return http_->bind_to_any_port(host);
    return http_->bind_to_port(host, port) ? port : -1;
}

void BoardServer::run() { http_->listen_after_bind(); }

void BoardServer::stop() { http_->stop(); }

bool BoardServer::running() const { return http_->is_running(); }

bool BoardServer::serveSite(const std::string& folder) {
    http_->set_file_extension_and_mimetype_mapping("wasm", "application/wasm");
    http_->set_file_extension_and_mimetype_mapping("data", "application/octet-stream");
    return http_->set_mount_point("/play", folder);
}

void BoardServer::allowOrigin(const std::string& origin) { allowedOrigin_ = origin; }

bool BoardServer::shareWith(const httplib::Request& req, httplib::Response& res) const {
    if (allowedOrigin_.empty() || !req.has_header("Origin")) return false;
    const std::string origin = req.get_header_value("Origin");
    if (allowedOrigin_ != "*" && origin != allowedOrigin_) return false;
    res.set_header("Access-Control-Allow-Origin", allowedOrigin_ == "*" ? "*" : origin);
    res.set_header("Vary", "Origin");
    if (req.method != "OPTIONS" || !req.has_header("Access-Control-Request-Method")) return false;
    res.set_header("Access-Control-Allow-Methods", "GET, POST");
    res.set_header("Access-Control-Allow-Headers", "Content-Type");
    res.set_header("Access-Control-Max-Age", "600");
    res.status = 204;
    return true;
}

void BoardServer::route() {
    http_->set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
        requestStart = SteadyClock::now();
        requestNote.clear();
        if (shareWith(req, res)) return httplib::Server::HandlerResponse::Handled;
        if (limiter_.allow(req.remote_addr)) return httplib::Server::HandlerResponse::Unhandled;
        send(res, BoardService::error(429, "too many requests"));
        // Refused before its body was read: the connection cannot carry another request.
        res.set_header("Connection", "close");
        return httplib::Server::HandlerResponse::Handled;
    });
    http_->Get("/", [this](const httplib::Request&, httplib::Response& res) { send(res, service_.homePage()); });
    http_->Post(R"(/boards/([^/]+)/register)", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, service_.registerName(req.matches[1], req.body));
    });
    http_->Post(R"(/boards/([^/]+)/scores)", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, service_.postScore(req.matches[1], req.body));
    });
    http_->Get(R"(/boards/([^/]+)/entries/([\s\S]+))", [this](const httplib::Request& req, httplib::Response& res) {
        send(res, service_.entry(req.matches[1], req.matches[2]));
    });
    http_->Get(R"(/boards/([^/]+)/entries)", [this](const httplib::Request& req, httplib::Response& res) {
        std::optional<std::string> name;
        if (req.has_param("name") && !req.get_param_value("name").empty()) name = req.get_param_value("name");
        send(res, service_.listing(req.matches[1], name));
    });
    // Refusals made by the HTTP layer itself (no route, body over the limit) get a JSON body
    // too; an oversized body is a bad request like any other bad input.
    http_->set_error_handler(httplib::Server::HandlerWithResponse([](const httplib::Request&, httplib::Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        const std::string message = refusalFor(res.status);
        if (res.status == 413) res.status = 400;
        send(res, BoardService::error(res.status, message));
        return httplib::Server::HandlerResponse::Handled;
    }));
    // Requests refused while being read (a broken request line) never reach routing: their
    // time is not known.
    http_->set_logger([this](const httplib::Request& req, const httplib::Response& res) {
        const bool timed = requestStart != SteadyClock::time_point{};
        const auto micros =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - requestStart).count();
        log_(utcNow() + " " + req.remote_addr + " " + printable(req.method) + " " + printable(req.path) + " " +
             std::to_string(res.status) + " " + (timed ? std::to_string(micros) + "us" : "-") +
             (requestNote.empty() ? "" : " (" + printable(requestNote) + ")"));
        requestStart = {};
        requestNote.clear();
    });
}

} // namespace board
