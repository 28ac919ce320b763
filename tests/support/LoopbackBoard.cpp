/*
 * Serves one leaderboard over HTTP from an in-memory map. The constructor adds the routes, binds a
 * port and starts a thread; from then on the handlers run on the server's side while seed runs on
 * the caller's thread, and mutex_ guards the map between them. registerName and scoreOf go through
 * HTTP like an outside client instead of reading the map. placeOf and listing take no lock
 * themselves: the handler that calls them already holds it.
 */
#include "support/LoopbackBoard.hpp"

#include "engine/net/WebLeaderboardClient.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {
using nlohmann::json;

void reply(httplib::Response& res, int status, const json& body) {
    res.status = status;
    res.set_content(body.dump(), "application/json");
}
} // namespace

LoopbackBoard::LoopbackBoard() {
    serve();
    // Binding on the caller's thread fixes port_ before the constructor returns, so url() has the
    // real port from the start.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackBoard::~LoopbackBoard() { stop(); }

// A second call finds no joinable thread and returns, so the destructor may follow an explicit
// stop. The server is stopped first because the join waits for its listen call to return.
void LoopbackBoard::stop() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

void LoopbackBoard::seed(const std::string& name, int score) {
    std::lock_guard lock(mutex_);
    board_[name] = {score, "seeded-" + name};
}

std::string LoopbackBoard::registerName(const std::string& name, int score) const {
    httplib::Client client(url());
    auto res = client.Post("/boards/stars/register", json{{"name", name}, {"score", score}}.dump(), "application/json");
    if (!res || res->status != 201) return "";
    return json::parse(res->body).at("token");
}

int LoopbackBoard::scoreOf(const std::string& name) const {
    httplib::Client client(url());
    auto res = client.Get("/boards/stars/entries/" + eng::WebLeaderboardClient::percentEncoded(name));
    if (!res || res->status != 200) return -1;
    return json::parse(res->body).at("score");
}

// The name must be on the board, since at() throws otherwise. Equal scores are ordered by name:
// with Ann 5, Bob 7 and Cy 5, Cy has Bob above and Ann level but earlier, so the place is 2 + 1 =
// 3.
int LoopbackBoard::placeOf(const std::string& name) const {
    const Entry& own = board_.at(name);
    int ahead = 0;
    for (const auto& [other, e] : board_)
        if (e.score > own.score || (e.score == own.score && other < name)) ++ahead;
    return ahead + 1;
}

std::string LoopbackBoard::listing(const std::string& name) {
    std::vector<std::pair<std::string, int>> order;
    for (const auto& [n, e] : board_) order.emplace_back(n, e.score);
    // The map yields names in ascending order and the stable sort keeps that order among equal
    // scores, so places in the list agree with placeOf.
    std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    json entries = json::array();
    for (size_t i = 0; i < order.size() && i < 100; ++i)
        entries.push_back({{"place", i + 1}, {"name", order[i].first}, {"score", order[i].second}});
    // Looked up apart from the list, so a name beyond the first 100 still gets its place; a name
    // not on the board leaves null.
    json own = nullptr;
    if (board_.contains(name)) own = {{"place", placeOf(name)}, {"name", name}, {"score", board_[name].score}};
    return json{{"entries", entries}, {"own", own}, {"total", board_.size()}}.dump();
}

void LoopbackBoard::serve() {
    server_.Get("/", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("<!DOCTYPE html><title>Plinkora leaderboard</title>", "text/html");
    });
    server_.Post("/boards/stars/register", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body);
        const std::string name = body.at("name");
        std::lock_guard lock(mutex_);
        if (board_.contains(name)) return reply(res, 409, {{"error", "name taken"}});
        const std::string token = std::string(63, '0') + std::to_string(++tokens_ % 10);
        board_[name] = {body.at("score").get<int>(), token};
        reply(res, 201, {{"name", name}, {"score", board_[name].score}, {"place", placeOf(name)}, {"token", token}});
    });
    server_.Post("/boards/stars/scores", [this](const httplib::Request& req, httplib::Response& res) {
        const json body = json::parse(req.body);
        const std::string name = body.at("name");
        std::lock_guard lock(mutex_);
        if (!board_.contains(name)) return reply(res, 404, {{"error", "no such name"}});
        Entry& e = board_[name];
        if (e.token != body.at("token")) return reply(res, 403, {{"error", "wrong token"}});
        // Only a higher score replaces the stored one: 25 sent after 40 leaves 40, and the reply
        // carries 40.
        e.score = std::max(e.score, body.at("score").get<int>());
        reply(res, 200, {{"name", name}, {"score", e.score}, {"place", placeOf(name)}});
    });
    server_.Get(R"(/boards/stars/entries/(.+))", [this](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[1];
        std::lock_guard lock(mutex_);
        if (!board_.contains(name)) return reply(res, 404, {{"error", "no such name"}});
        reply(res, 200, {{"name", name}, {"score", board_[name].score}, {"place", placeOf(name)}});
    });
    server_.Get("/boards/stars/entries", [this](const httplib::Request& req, httplib::Response& res) {
        std::lock_guard lock(mutex_);
        res.set_content(listing(req.get_param_value("name")), "application/json");
    });
}
