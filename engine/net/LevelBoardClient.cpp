#include "engine/net/LevelBoardClient.hpp"

#include "engine/core/Log.hpp"
#include "engine/net/WebLeaderboardClient.hpp"

#include <nlohmann/json.hpp>

namespace eng {
namespace {
constexpr int kAccepted = 202;
constexpr int kTooManyRequests = 429;

using nlohmann::json;

// The reply's body when it is a JSON object, else nothing.
std::optional<json> objectOf(const HttpResponse& r) {
    json body = json::parse(r.body, nullptr, false);
    if (!body.is_object()) return std::nullopt;
    return body;
}

// Why a request did not do what it asked: the network's words, or the service's own.
std::string whyNot(const HttpResponse& r) {
    if (!r.error.empty()) return r.error;
    const auto body = objectOf(r);
    if (body && body->contains("error") && (*body)["error"].is_string()) return (*body)["error"].get<std::string>();
    return "status " + std::to_string(r.status);
}

LevelBoardClient::Place placeFrom(const json& j) {
    return {j.at("place").get<int>(), j.at("name").get<std::string>(), j.at("moves").get<int>(),
            j.at("timeLeftMs").get<int>(), j.at("id").get<std::string>()};
}

LevelBoardClient::PostResult postResult(const HttpResponse& r) {
    using Outcome = LevelBoardClient::PostResult::Outcome;
    const auto body = objectOf(r);
    if (r.status == kAccepted && body && body->contains("id") && (*body)["id"].is_string())
        return {Outcome::Accepted, r.status, (*body)["id"].get<std::string>(), ""};
    // No answer, or one that says nothing about this post: it may go again.
    const bool answered = r.error.empty() && r.status >= 400 && r.status < 500 && r.status != kTooManyRequests;
    return {answered ? Outcome::Refused : Outcome::Unreachable, r.status, "", whyNot(r)};
}
} // namespace

LevelBoardClient::LevelBoardClient(HttpClient& http, std::string baseUrl) : http_(http), baseUrl_(std::move(baseUrl)) {
    while (!baseUrl_.empty() && baseUrl_.back() == '/') baseUrl_.pop_back();
}

std::string LevelBoardClient::levelUrl(int level) const {
    return baseUrl_ + "/levels/" + std::to_string(level) + "/entries";
}

void LevelBoardClient::post(const Claim& claim, std::function<void(const PostResult&)> done) {
    // A script that is no JSON goes as text, for the service to refuse in its own words.
    json script = json::parse(claim.script, nullptr, false);
    if (script.is_discarded()) script = claim.script;
    const json body{{"name", claim.name}, {"token", claim.token}, {"seed", claim.seed},
                    {"moves", claim.moves}, {"line", script}};
    ++postsOnTheirWay_;
    http_.post(levelUrl(claim.level), body.dump(-1, ' ', false, json::error_handler_t::replace),
               [this, done = std::move(done)](const HttpResponse& r) {
                   --postsOnTheirWay_;
                   done(postResult(r));
               });
}

void LevelBoardClient::list(int level, const std::string& around, std::function<void(std::optional<Listing>)> done) {
    const std::string url = levelUrl(level) + (around.empty() ? "" : "?around=" + WebLeaderboardClient::percentEncoded(around));
    http_.get(url, [done = std::move(done)](const HttpResponse& r) {
        const auto body = r.ok() ? objectOf(r) : std::nullopt;
        try {
            if (!body) throw std::runtime_error(whyNot(r));
            Listing listing;
            for (const json& e : body->at("entries")) listing.entries.push_back(placeFrom(e));
            if (!body->at("own").is_null()) listing.own = placeFrom(body->at("own"));
            listing.total = body->at("total").get<long long>();
            return done(std::move(listing));
        } catch (const std::exception& e) {
            Log::write(std::string("Level board: listing failed: ") + e.what());
        }
        done(std::nullopt);
    });
}

void LevelBoardClient::entry(int level, const std::string& id, std::function<void(std::optional<Entry>)> done) {
    http_.get(levelUrl(level) + "/" + WebLeaderboardClient::percentEncoded(id), [done = std::move(done)](const HttpResponse& r) {
        const auto body = r.ok() ? objectOf(r) : std::nullopt;
        try {
            if (!body) throw std::runtime_error(whyNot(r));
            return done(Entry{body->at("id").get<std::string>(), body->at("name").get<std::string>(),
                              body->value("seed", std::uint32_t{0}), body->at("moves").get<int>(),
                              body->at("status").get<std::string>(), body->value("reason", "")});
        } catch (const std::exception& e) {
            Log::write(std::string("Level board: reading an entry failed: ") + e.what());
        }
        done(std::nullopt);
    });
}

void LevelBoardClient::line(int level, const std::string& id, std::function<void(std::optional<std::string>)> done) {
    http_.get(levelUrl(level) + "/" + WebLeaderboardClient::percentEncoded(id) + "/line",
              [done = std::move(done)](const HttpResponse& r) {
                  const auto body = r.ok() ? objectOf(r) : std::nullopt;
                  if (body) return done(body->dump());
                  Log::write("Level board: fetching a line failed: " + whyNot(r));
                  done(std::nullopt);
              });
}

} // namespace eng
