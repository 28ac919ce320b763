#include "engine/net/WebLeaderboardClient.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/Secret.hpp"

#include <nlohmann/json.hpp>

namespace eng {
namespace {
constexpr int kCreated = 201;
constexpr int kWrongToken = 403;
constexpr int kNoSuchName = 404;
constexpr int kNameTaken = 409;

// Throws a json exception when a field is missing or of the wrong type; both callers parse inside
// a try block for that.
BoardEntry entryFrom(const nlohmann::json& j) {
    return {j.at("name").get<std::string>(), j.at("score").get<int>(), j.at("place").get<int>()};
}

// The service's own words for a refusal, never the rest of a body (a reply may hold a token).
std::string reason(const HttpResponse& response) {
    if (!response.error.empty()) return response.error;
    std::string why = std::to_string(response.status);
    // With exceptions off, a body that is not JSON parses to a discarded value, which is no
    // object, so the status stands alone. A 409 whose error field is "taken" gives "409 taken".
    const auto body = nlohmann::json::parse(response.body, nullptr, false);
    if (body.is_object() && body.contains("error") && body["error"].is_string())
        why += " " + body["error"].get<std::string>();
    return why;
}
// A name read from a foreign store may hold bytes that are no UTF-8; they go as U+FFFD.
std::string sendable(const nlohmann::json& body) {
    // The default error handler would throw on such bytes instead of sending the request.
    return body.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
} // namespace

// Trailing slashes go because boardUrl adds its own: "api//" and the board "stars" give
// "api/boards/stars".
WebLeaderboardClient::WebLeaderboardClient(HttpClient& http, std::string baseUrl, std::string board)
    : http_(http), baseUrl_(std::move(baseUrl)), board_(std::move(board)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::string WebLeaderboardClient::percentEncoded(const std::string& text) {
    static const char* const kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep both hex indexes within 0 to 15, also above 127. A space (0x20) becomes
    // %20, and a two-byte UTF-8 letter becomes two such groups.
    for (unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                           c == '.' || c == '_' || c == '~';
        if (plain) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

void WebLeaderboardClient::addScore(const std::string& name, int score) {
    const std::string token = readToken(name);
    if (!token.empty()) return postScore(name, score, token);
    const std::string secret = newSecret();
    keepToken(name, secret); // before sending: a retry must carry the same secret
    registerName(name, score, secret);
}

void WebLeaderboardClient::registerName(const std::string& name, int score, const std::string& secret) {
    const nlohmann::json body{{"name", name}, {"score", score}, {"secret", secret}};
    http_.post(boardUrl() + "/register", sendable(body), [this, name](const HttpResponse& r) {
        if (r.status == kNameTaken) {
            dropToken();
            return refuse("registering a name", r);
        }
        const auto reply = nlohmann::json::parse(r.body, nullptr, false);
        if (r.status != kCreated || !reply.is_object() || !reply.contains("token") || !reply["token"].is_string())
            return fail("registering a name", r);
        keepToken(name, reply["token"].get<std::string>());
        listBoard(name);
    });
}

void WebLeaderboardClient::postScore(const std::string& name, int score, const std::string& token) {
    const nlohmann::json body{{"name", name}, {"score", score}, {"token", token}};
    http_.post(boardUrl() + "/scores", sendable(body), [this, name, score, token](const HttpResponse& r) {
        if (r.status == kWrongToken) {
            dropToken();
            return refuse("posting a score", r);
        }
        // The board lost the name (a reset, or a registration that never arrived): the same
        // secret registers it again.
        if (r.status == kNoSuchName) return registerName(name, score, token);
        if (!r.ok()) return fail("posting a score", r);
        listBoard(name);
    });
}

void WebLeaderboardClient::getScore(const std::string& name) {
    http_.get(boardUrl() + "/entries/" + percentEncoded(name), [this](const HttpResponse& r) {
        try {
            // An unreadable body throws and falls through to the log line and the empty result
            // below.
            if (r.ok()) return complete({entryFrom(nlohmann::json::parse(r.body))});
        } catch (const nlohmann::json::exception&) {
        }
        // Nobody holds the name (404), or no usable answer.
        if (r.status != 404) Log::write("Leaderboard: looking up a name failed: " + reason(r));
        complete({});
    });
}

void WebLeaderboardClient::getScores() { listBoard(""); }

void WebLeaderboardClient::listBoard(const std::string& name) {
    const std::string url = boardUrl() + "/entries" + (name.empty() ? "" : "?name=" + percentEncoded(name));
    http_.get(url, [this](const HttpResponse& r) {
        if (!r.ok()) return fail("listing the board", r);
        try {
            const auto reply = nlohmann::json::parse(r.body);
            // Filled apart from the result, so one bad entry ends in an empty list and not in half
            // a board.
            std::vector<BoardEntry> entries;
            for (const auto& e : reply.at("entries")) entries.push_back(entryFrom(e));
            complete(std::move(entries));
        } catch (const nlohmann::json::exception&) {
            fail("reading the board", r);
        }
    });
}

void WebLeaderboardClient::fail(const std::string& what, const HttpResponse& response) {
    Log::write("Leaderboard: " + what + " failed: " + reason(response));
    complete({});
}

// Ends through refuseName and not through an empty complete, which keeps a refusal distinct from a
// failed request.
void WebLeaderboardClient::refuse(const std::string& what, const HttpResponse& response) {
    Log::write("Leaderboard: " + what + " refused: " + reason(response));
    refuseName();
}

} // namespace eng
