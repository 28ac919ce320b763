#include "server/BoardServer.hpp"

#include "server/BoardService.hpp"
#include "server/HttpTarget.hpp"
#include "server/RateLimiter.hpp"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <ctime>

namespace board {
namespace {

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

// The time of a log line, written out once a second per thread rather than once a line.
std::string utcNow() {
    thread_local std::time_t written = -1;
    thread_local char text[32];
    const std::time_t now = std::time(nullptr);
    if (now != written) {
        std::tm parts{};
        gmtime_r(&now, &parts);
        std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
        written = now;
    }
    return text;
}

HttpAnswer answerOf(Reply reply) {
    return {reply.status, std::move(reply.body), std::move(reply.contentType), false, std::move(reply.note)};
}

} // namespace

BoardServer::BoardServer(BoardService& service, RateLimiter& limiter, LogLine log, int threads, HttpLimits limits)
    : service_(service), limiter_(limiter), log_(std::move(log)), http_(*this, limits, threads) {}

// Refused before its body was read: the connection cannot carry another request.
std::optional<HttpAnswer> BoardServer::beforeBody(const HttpRequest& request) {
    if (limiter_.allow(request.remoteAddress)) return std::nullopt;
    return refusal(429, "too many requests");
}

HttpAnswer BoardServer::answer(const HttpRequest& request) {
    const bool preflight = request.method == "OPTIONS" && !request.corsMethod.empty() && allowed(request.origin);
    HttpAnswer answer = withOrigin(request.origin, preflight ? HttpAnswer{204, "", "text/plain"}
                                                             : answerOf(route(request.method, HttpTarget::parse(request.target), request.body)));
    if (!preflight) return answer;
    answer.headers.push_back({"Access-Control-Allow-Methods", "GET, POST"});
    answer.headers.push_back({"Access-Control-Allow-Headers", "Content-Type"});
    answer.headers.push_back({"Access-Control-Max-Age", "600"});
    return answer;
}

HttpAnswer BoardServer::withOrigin(const std::string& origin, HttpAnswer answer) const {
    if (!allowed(origin)) return answer;
    answer.headers.push_back({"Access-Control-Allow-Origin", allowedOrigin_ == "*" ? "*" : origin});
    answer.headers.push_back({"Vary", "Origin"});
    return answer;
}

// Registrations and posts to a store with a writer of its own are answered from its commit.
bool BoardServer::answersLater(const HttpRequest& request, AnswerLater later) {
    if (request.method != "POST" || !service_.writesLater()) return false;
    const std::vector<std::string> at = HttpTarget::parse(request.target).segments;
    if (at.size() != 3 || at[0] != "boards" || (at[2] != "register" && at[2] != "scores")) return false;
    service_.writeLater(at[2] == "register", at[1], request.body,
                        [this, origin = request.origin, later = std::move(later)](std::function<Reply()> make) {
                            later([this, origin, make = std::move(make)] { return withOrigin(origin, answerOf(make())); });
                        });
    return true;
}

bool BoardServer::answersAtOnce(const HttpRequest& request) const {
    if (request.method != "GET" || !service_.readsFromMemory()) return false;
    const std::vector<std::string> at = HttpTarget::parse(request.target).segments;
    return at.size() >= 3 && at[0] == "boards" && at[2] == "entries";
}

bool BoardServer::allowed(const std::string& origin) const {
    return !allowedOrigin_.empty() && !origin.empty() && (allowedOrigin_ == "*" || origin == allowedOrigin_);
}

// The site is one flat folder of plain names: nothing outside it can be asked for.
Reply BoardServer::siteFile(const HttpTarget& target) const {
    static const std::map<std::string, std::string> kTypes = {
        {".html", "text/html; charset=utf-8"}, {".js", "text/javascript"}, {".css", "text/css"},
        {".wasm", "application/wasm"},         {".data", "application/octet-stream"}};
    std::vector<std::string> names(target.segments.begin() + 1, target.segments.end());
    if (!names.empty() && names.back().empty()) names.pop_back(); // "/play/"
    if (names.empty()) names.push_back("index.html");
    std::filesystem::path file = site_;
    for (const std::string& name : names) {
        const bool plain = !name.empty() && name[0] != '.' &&
                           name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789._-") ==
                               std::string::npos;
        if (!plain || names.size() > 1) return BoardService::error(404, "not found");
        file /= name;
    }
    const auto type = kTypes.find(file.extension().string());
    std::ifstream in(file, std::ios::binary);
    if (type == kTypes.end() || !in) return BoardService::error(404, "not found");
    std::ostringstream body;
    body << in.rdbuf();
    return {200, body.str(), type->second, ""};
}

HttpAnswer BoardServer::refusal(int status, const std::string& message) {
    return answerOf(BoardService::error(status, message));
}

Reply BoardServer::route(const std::string& method, const HttpTarget& target, const std::string& body) {
    const std::vector<std::string>& at = target.segments;
    const bool get = method == "GET", post = method == "POST";
    if (get && at.empty()) return service_.homePage();
    if (get && !site_.empty() && at[0] == "play") return siteFile(target);
    if (at.size() >= 3 && at[0] == "levels" && at[2] == "entries") return routeLevel(method, target, body);
    if (at.size() < 3 || at[0] != "boards") return BoardService::error(404, "not found");
    const std::string& board = at[1];
    if (post && at.size() == 3 && at[2] == "register") return service_.registerName(board, body);
    if (post && at.size() == 3 && at[2] == "scores") return service_.postScore(board, body);
    if (get && at[2] == "entries" && at.size() > 3) return service_.entry(board, target.rest(3));
    if (get && at[2] == "entries") {
        std::optional<std::string> name = target.param("name");
        if (name && name->empty()) name.reset();
        return service_.listing(board, name);
    }
    return BoardService::error(404, "not found");
}

// /levels/N/entries, /levels/N/entries/ID, /levels/N/entries/ID/line
Reply BoardServer::routeLevel(const std::string& method, const HttpTarget& target, const std::string& body) {
    const std::vector<std::string>& at = target.segments;
    const std::string& level = at[1];
    if (method == "POST" && at.size() == 3) return service_.postLine(level, body);
    if (method != "GET") return BoardService::error(404, "not found");
    if (at.size() == 3) {
        std::optional<std::string> around = target.param("around");
        if (around && around->empty()) around.reset();
        return service_.levelListing(level, around);
    }
    if (at.size() == 4) return service_.levelEntry(level, at[3]);
    if (at.size() == 5 && at[4] == "line") return service_.levelLine(level, at[3]);
    return BoardService::error(404, "not found");
}

void BoardServer::finished(const HttpRequest& request, const HttpAnswer& sent, long long micros) {
    const std::string method = request.method.empty() ? "-" : printable(request.method);
    const std::string path = request.target.empty() ? "-" : printable(HttpTarget::parse(request.target).path);
    log_(utcNow() + " " + request.remoteAddress + " " + method + " " + path + " " + std::to_string(sent.status) + " " +
         (micros >= 0 ? std::to_string(micros) + "us" : "-") + (sent.note.empty() ? "" : " (" + printable(sent.note) + ")"));
}

} // namespace board
